/*
 * Checks how operating system types map to platform words and pins the exact label text.
 */
#include <gtest/gtest.h>

#include "services/AppVersion.h"

TEST (AppVersion, platformWordFollowsTheOperatingSystemFamily)
{
    using OS = juce::SystemStats;
    const std::pair<OS::OperatingSystemType, const char*> cases[] = {
        { OS::Win2000, "win" },   { OS::Windows7, "win" }, { OS::Windows10, "win" },    { OS::Windows11, "win" },
        { OS::MacOSX_10_7, "mac" }, { OS::MacOS_13, "mac" }, { OS::Linux, "linux" },  { OS::Android, "linux" },
        { OS::iOS, "linux" },     { OS::UnknownOS, "linux" },
    };
    // Only Windows and macOS types get their own word; Linux, Android, iOS and an unknown system
    // all map to linux.
    for (const auto& [type, word] : cases)
        EXPECT_EQ (AppVersion::platformWord (type), word) << static_cast<int> (type);
}

TEST (AppVersion, labelJoinsVersionAndPlatform)
{
    EXPECT_STREQ (AppVersion::text, "1.1.1");
    // The expected label ends in linux, so this check passes only where label() gives that
    // platform word.
    EXPECT_EQ (AppVersion::label(), "v1.1.1:linux");
}

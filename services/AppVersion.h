#pragma once

#include <juce_core/juce_core.h>

// The program's version and the platform word, as the update server and the settings screen name them.
namespace AppVersion
{
inline constexpr const char* text = "1.1.1";

// "win" for the Windows family, "mac" for the macOS family, "linux" for anything else.
juce::String platformWord (juce::SystemStats::OperatingSystemType);
juce::String platformWord();

// "v1.1.1:linux": what the settings screen shows and copies.
juce::String label();
} // namespace AppVersion

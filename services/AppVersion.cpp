/*
 * Builds the version label from the version text and a platform word, which is chosen by testing
 * the OS type against each family's bits.
 */
#include "services/AppVersion.h"

namespace AppVersion
{
juce::String platformWord (juce::SystemStats::OperatingSystemType type)
{
    // Windows is tested first; a type that matches neither family counts as linux.
    if ((type & juce::SystemStats::Windows) != 0)
        return "win";
    if ((type & juce::SystemStats::MacOSX) != 0)
        return "mac";
    return "linux";
}

juce::String platformWord()
{
    return platformWord (juce::SystemStats::getOperatingSystemType());
}

juce::String label()
{
    return "v" + juce::String (text) + ":" + platformWord();
}
} // namespace AppVersion

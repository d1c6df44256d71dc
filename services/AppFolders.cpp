/*
 * Builds the program's folder paths under the user's application data folder; nothing here creates
 * them or checks that they exist.
 */
#include "services/AppFolders.h"

namespace AppFolders
{
juce::File makerFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Quenmoor");
}

juce::File patchFolder()
{
    return makerFolder().getChildFile ("Vorlash");
}

juce::File settingsFile()
{
    return makerFolder().getChildFile ("Vorlash.qmset");
}
} // namespace AppFolders

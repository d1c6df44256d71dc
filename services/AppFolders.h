#pragma once

#include <juce_core/juce_core.h>

// Where the program keeps its own files: the maker's folder in the user's application data,
// holding the settings file and the patch folder side by side.
namespace AppFolders
{
juce::File makerFolder();   // ".../Quenmoor"
juce::File patchFolder();   // ".../Quenmoor/Vorlash"
juce::File settingsFile();  // ".../Quenmoor/Vorlash.qmset"
} // namespace AppFolders

#pragma once

#include <juce_data_structures/juce_data_structures.h>

// JUCE's properties file ("~/.config/Vorlash.settings") is read by JUCE itself, which trusts it:
// it is checked with the program's own reader before JUCE opens it.
namespace SavedSettingsCheck
{
// The key under which JUCE's holder of the audio device keeps the processor state, in base64.
inline constexpr const char* stateKey = "filterState";

// Before JUCE reads the file: one that cannot be read is set aside ("Vorlash.settings.damaged"),
// and JUCE starts with its defaults. One whose saved processor state cannot be used is copied
// aside and written again without that state, so that JUCE's holder never decodes it: JUCE
// reads the file twice, as the user's and as the common settings, the one the other's fallback.
void checkBeforeOpening (const juce::File& settingsFile);

// The state the settings hold, decoded, or an empty block.
juce::MemoryBlock savedState (const juce::PropertySet&);
} // namespace SavedSettingsCheck

#pragma once

#include <juce_core/juce_core.h>

// Keeps a file the program cannot use instead of writing over it or deleting it: it is renamed
// to "<name>.damaged" (or "<name>.damaged-2" and on, when that is taken) in its folder. A link is
// renamed itself; what it leads to stays untouched.
inline constexpr const char* setAsideSuffix = ".damaged";

// The new name, or the empty file when nothing could be renamed.
juce::File setAside (const juce::File&);

// A copy under the same new name, for a file that stays in use with a part of it dropped; the
// copy's name, or the empty file when no copy could be made.
juce::File copyAside (const juce::File&);

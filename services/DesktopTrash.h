#pragma once

#include <juce_core/juce_core.h>

// The desktop's trash, from which a file manager can restore what was moved there. On Linux and
// the BSDs it is the freedesktop.org home trash: the entry goes to "files", and a ".trashinfo"
// file of the same name in "info" records its original path and the date it was deleted.
namespace DesktopTrash
{
// $XDG_DATA_HOME/Trash, or ~/.local/share/Trash when that is unset or not an absolute path.
juce::File homeTrash();

// Moves a file or folder (a link itself, never what it leads to) to the trash under a name of
// its own there; fails, and changes nothing, when it cannot.
juce::Result moveToTrash (const juce::File& entry);
} // namespace DesktopTrash

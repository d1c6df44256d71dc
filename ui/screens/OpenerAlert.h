#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class DesktopOpener;

// Opens a folder or a web address on the desktop; when the opener fails, an alert says why,
// in the same words wherever the user asked for it.
namespace OpenerAlert
{
inline constexpr const char* folderTitle = "Could Not Open The Folder";
inline constexpr const char* addressTitle = "Could Not Open The Link";

void openFolder (DesktopOpener& opener, const juce::File& folder);
void openAddress (DesktopOpener& opener, const juce::String& address);
} // namespace OpenerAlert

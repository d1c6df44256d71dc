// JUCE declares its X11 window system only for files that ask for the X headers.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "app/DisplaySync.h"

void DisplaySync::waitForDrawing()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    if (windowSystem == nullptr || windowSystem->getDisplay() == nullptr)
        return;
    const juce::XWindowSystemUtilities::ScopedXLock lock;
    XSync (windowSystem->getDisplay(), False);
}

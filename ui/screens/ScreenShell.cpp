/*
 * Builds an empty full-window screen that keeps its editor as owner and lets every click pass
 * through itself and its children.
 */
#include "ui/screens/ScreenShell.h"

ScreenShell::ScreenShell (BCAPE& editor) : owner (editor)
{
    setInterceptsMouseClicks (false, false);
}

ScreenShell::~ScreenShell() = default;

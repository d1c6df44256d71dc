#pragma once

namespace DisplaySync
{
// Waits until the display server has taken everything the windows have drawn. JUCE leaves
// its last drawing in Xlib's output buffer until its event loop next talks to the server, so
// a long task on the message thread straight after a paint would keep that paint off the screen.
void waitForDrawing();
} // namespace DisplaySync

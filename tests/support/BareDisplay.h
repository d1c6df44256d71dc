#pragma once

// Include after JUCE's headers: Xlib's macros clash with JUCE's names.
#include <X11/Xlib.h>

// A virtual display without a window manager, made fit for JUCE's top-level windows outside
// a JUCE application (the tests, the layout exporter).
namespace baredisplay
{
// JUCE reads the window manager's atoms once, only where they exist, and a bare virtual display
// has none: the first top-level window (a dialog, an alert) then sends atom 0 and the X error
// ends the process. Defining them first, on a connection held for the whole run (the server
// forgets its atoms when its last client leaves), lets top-level windows open as under a desktop.
inline void defineWindowManagerAtoms()
{
    static Display* const display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return;
    for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                              "WM_STATE", "_NET_WM_USER_TIME", "_NET_ACTIVE_WINDOW", "_NET_WM_PID", "_NET_WM_WINDOW_TYPE",
                              "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
        XInternAtom (display, name, False);
    XSync (display, False);
}

// JUCE sets Xlib up like this only inside an application. A window another process just
// closed on a shared display can turn up in a query of the window tree, and Xlib's own error
// handler would end the process for that.
inline int ignoreXError (Display*, XErrorEvent*) { return 0; }

inline void setUpXlibAsTheApplicationDoes()
{
    XInitThreads();
    XSetErrorHandler (ignoreXError);
}

// Both, in the order they need: before JUCE opens its own connection.
inline void prepare()
{
    setUpXlibAsTheApplicationDoes();
    defineWindowManagerAtoms();
}
} // namespace baredisplay

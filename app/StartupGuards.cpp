#include "app/StartupGuards.h"

#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int noDisplayStatus = 1;
constexpr int signalStatusBase = 128;

int signalPipe[2] { -1, -1 };

// Only write() is safe here; the watcher thread does the rest.
void onSignal (int number)
{
    const auto byte = static_cast<unsigned char> (number);
    [[maybe_unused]] const auto written = write (signalPipe[1], &byte, 1);
}

// The first signal asks the application to quit the way the window's close does; a second one,
// while that quit is still under way, ends the process at once.
void watchSignals()
{
    bool quitRequested = false;
    for (unsigned char number = 0; read (signalPipe[0], &number, 1) == 1;)
    {
        if (quitRequested || juce::MessageManager::getInstanceWithoutCreating() == nullptr)
            _exit (signalStatusBase + number);
        quitRequested = true;
        juce::MessageManager::callAsync ([]
        {
            if (auto* app = juce::JUCEApplicationBase::getInstance())
                app->systemRequestedQuit();
        });
    }
}
} // namespace

void StartupGuards::requireDisplay()
{
    // The connection stays open while the program runs: on a display with no other client
    // (a virtual one) closing it makes the X server reset itself, and JUCE's own connection
    // a moment later would wait for that.
    static Display* const display = XOpenDisplay (nullptr);
    if (display != nullptr)
        return;
    const char* name = std::getenv ("DISPLAY");
    std::fprintf (stderr,
                  "Vorlash needs a graphical display for its window, and none could be opened (DISPLAY is %s).\n"
                  "Start it in a desktop session, or over ssh with X forwarding (ssh -X).\n",
                  name != nullptr && *name != '\0' ? name : "not set");
    std::exit (noDisplayStatus);
}

void StartupGuards::quitOnSignalsAsTheCloseDoes()
{
    if (signalPipe[0] >= 0 || pipe (signalPipe) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset (&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : { SIGINT, SIGTERM })
        sigaction (number, &action, nullptr);
    std::thread (watchSignals).detach();
}

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

#include <cstdlib>

namespace
{
// JUCE reads the window manager's atoms once, only where they exist, and a bare virtual display
// has none: the first top-level window (a dialog, an alert) then sends atom 0 and the X error
// ends the process. Defining them first, on a connection held for the whole run (the server
// forgets its atoms when its last client leaves), lets top-level windows open as under a desktop.
void defineWindowManagerAtoms()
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

// The parameter tree and every component start timers: JUCE's message system must live
// for the whole run. HOME points at a scratch folder so no test touches the user's files.
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                              .getChildFile ("vorlash-test-home-" + juce::String (juce::Time::currentTimeMillis()));
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        defineWindowManagerAtoms();
        juceInit = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }

    void TearDown() override { juceInit.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juceInit;
};
} // namespace

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    return RUN_ALL_TESTS();
}

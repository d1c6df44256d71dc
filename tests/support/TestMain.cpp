#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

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

// JUCE sets Xlib up like this only inside an application; the tests need it as well. All test
// processes share one virtual display, so a window another process just closed can turn up in
// a query of the window tree, and Xlib's own error handler would end the process for that.
int ignoreXError (Display*, XErrorEvent*) { return 0; }

void setUpXlibAsTheApplicationDoes()
{
    XInitThreads();
    XSetErrorHandler (ignoreXError);
}

// Debug builds log JUCE's assertions; each one fails the test it happens in, or, once the
// tests are over (a leak found at exit), the whole run.
class AssertionsFailTests : public juce::Logger
{
public:
    void logMessage (const juce::String& message) override
    {
        std::cerr << message << std::endl;
        if (! message.startsWith ("JUCE Assertion failure"))
            return;
        if (testsAreOver)
            std::_Exit (EXIT_FAILURE);
        ADD_FAILURE() << message;
    }

    std::atomic<bool> testsAreOver { false };
};

// The parameter tree and every component start timers: JUCE's message system must live
// for the whole run. Each test process gets a scratch folder of its own, made atomically, as
// HOME (no test touches the user's files; JUCE ignores XDG_CONFIG_HOME) and as TMPDIR (where
// JUCE makes temporary files): ctest runs many test processes at once, and other builds on
// the machine run theirs, so no scratch name is ever shared between processes.
class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        std::string pattern = "/tmp/vorlash-test-XXXXXX";
        if (mkdtemp (pattern.data()) == nullptr)
        {
            perror ("mkdtemp");
            std::exit (EXIT_FAILURE);
        }
        scratch = juce::File (pattern);
        const auto home = scratch.getChildFile ("home"), temp = scratch.getChildFile ("tmp");
        home.createDirectory();
        temp.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        setenv ("TMPDIR", temp.getFullPathName().toRawUTF8(), 1);
        setUpXlibAsTheApplicationDoes();
        defineWindowManagerAtoms();
        juceInit = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    }

    void TearDown() override
    {
        juceInit.reset();
        scratch.deleteRecursively();
    }

private:
    juce::File scratch;
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juceInit;
};
} // namespace

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    // Never destroyed: JUCE's leak counters report from static destructors after main.
    static auto* const assertions = new AssertionsFailTests();
    juce::Logger::setCurrentLogger (assertions);
    const auto result = RUN_ALL_TESTS();
    assertions->testsAreOver = true;
    return result;
}

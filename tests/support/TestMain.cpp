#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "support/BareDisplay.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace
{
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
// HOME (no test touches the user's files; JUCE ignores XDG_CONFIG_HOME, and XDG_DATA_HOME, which
// the trash follows, is unset) and as TMPDIR (where JUCE makes temporary files): ctest runs many
// test processes at once, and other builds on the machine run theirs, so no scratch name is
// ever shared between processes.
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
        unsetenv ("XDG_DATA_HOME");
        baredisplay::prepare();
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

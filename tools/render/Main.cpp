#include "render/Render.h"
#include "engine/dsp/ResidentBuffer.h"

#include <juce_events/juce_events.h>
#include <iostream>
#include <new>

namespace
{
constexpr int failureStatus = 1, usageStatus = 2;

int run (int argc, char** argv)
{
    // The parameter tree starts a timer: the message system must exist.
    juce::ScopedJuceInitialiser_GUI juceInit;
    // No audio thread here waits on a page fault: the delay and freeze lines take their pages
    // as they are written, and a patch that never writes them never pays for them.
    ResidentBuffer::makePagesResident (false);

    juce::StringArray args;
    for (int i = 1; i < argc; ++i)
        args.add (juce::String::fromUTF8 (argv[i]));

    const auto parsed = parseRenderOptions (args);
    if (parsed.helpAsked)
    {
        std::cout << parsed.message << std::endl;
        return 0;
    }
    if (! parsed.options)
    {
        std::cerr << parsed.message << std::endl;
        return usageStatus;
    }

    const auto result = render (*parsed.options);
    for (const auto& notice : result.notices)
        std::cerr << "notice: " << notice << std::endl;
    (result.ok ? std::cout : std::cerr) << result.message << std::endl;
    return result.ok ? 0 : failureStatus;
}
} // namespace

int main (int argc, char** argv)
{
    // Under a memory limit (ulimit -v) the processor's lines may not fit: a message, not an abort.
    try
    {
        return run (argc, argv);
    }
    catch (const std::bad_alloc&)
    {
        std::cerr << "not enough memory to render (is a memory limit set with ulimit -v?)" << std::endl;
        return failureStatus;
    }
}

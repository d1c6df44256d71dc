#include "app/AudioDeviceWatch.h"
#include "app/StartupGuards.h"
#include "engine/processor/BCAP.h"
#include "ui/editor/ArtworkPrefetch.h"
#include "ui/editor/BCAPE.h"

namespace
{
// Runs while the program loads, before JUCE's start-up touches the display.
[[maybe_unused]] const bool displayChecked = (StartupGuards::requireDisplay(), true);
} // namespace

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    StartupGuards::quitOnSignalsAsTheCloseDoes();
    AudioDeviceWatch::start();
    BCAP::setEditorFactory ([] (BCAP& processor) -> juce::AudioProcessorEditor*
    {
        ArtworkPrefetch::handOver();
        auto* editor = new BCAPE (processor);
        ArtworkPrefetch::releaseUnused();
        return editor;
    });
    // The window's artwork decodes while the wrapper opens the audio device and prepares the processor.
    auto* processor = new BCAP();
    ArtworkPrefetch::start (*processor);
    return processor;
}

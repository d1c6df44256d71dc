/*
 * createPluginFilter hands out the processor left by handToNextCreation, once, if there is one.
 * Otherwise it sets up quitting on signals, gives BCAP an editor factory that builds each editor
 * between ArtworkPrefetch's hand-over and its release of unused artwork, and makes a new BCAP.
 */
#include "app/PluginEntry.h"

#include "app/StartupGuards.h"
#include "engine/processor/BCAP.h"
#include "ui/editor/ArtworkPrefetch.h"
#include "ui/editor/BCAPE.h"

#include <utility>

namespace
{
// Runs while the program loads, before JUCE's start-up touches the display.
[[maybe_unused]] const bool displayChecked = (StartupGuards::requireDisplay(), true);

std::unique_ptr<juce::AudioProcessor>& handedOver()
{
    // There is one slot, so a second hand-over before a creation destroys the processor the first
    // one left.
    static std::unique_ptr<juce::AudioProcessor> processor;
    return processor;
}
} // namespace

void PluginEntry::handToNextCreation (std::unique_ptr<juce::AudioProcessor> processor)
{
    handedOver() = std::move (processor);
}

void PluginEntry::startEditorArtwork (const juce::AudioProcessor& processor)
{
    if (const auto* made = dynamic_cast<const BCAP*> (&processor))
        ArtworkPrefetch::start (*made);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    if (auto processor = std::exchange (handedOver(), nullptr))
        return processor.release();
    StartupGuards::quitOnSignalsAsTheCloseDoes();
    BCAP::setEditorFactory ([] (BCAP& processor) -> juce::AudioProcessorEditor*
    {
        ArtworkPrefetch::handOver();
        auto* editor = new BCAPE (processor);
        ArtworkPrefetch::releaseUnused();
        return editor;
    });
    return new BCAP();
}

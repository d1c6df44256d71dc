#include "app/StartupGuards.h"
#include "engine/processor/BCAP.h"
#include "ui/editor/BCAPE.h"

namespace
{
// Runs while the program loads, before JUCE's start-up touches the display.
[[maybe_unused]] const bool displayChecked = (StartupGuards::requireDisplay(), true);
} // namespace

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    StartupGuards::quitOnSignalsAsTheCloseDoes();
    BCAP::setEditorFactory ([] (BCAP& processor) -> juce::AudioProcessorEditor* { return new BCAPE (processor); });
    return new BCAP();
}

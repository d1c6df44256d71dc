#include "engine/processor/BCAP.h"
#include "ui/editor/BCAPE.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    BCAP::setEditorFactory ([] (BCAP& processor) -> juce::AudioProcessorEditor* { return new BCAPE (processor); });
    return new BCAP();
}

#include "engine/processor/BCAP.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new BCAP();
}

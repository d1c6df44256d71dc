#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace PluginEntry
{
// The next call of createPluginFilter returns this processor instead of making a new one.
void handToNextCreation (std::unique_ptr<juce::AudioProcessor>);
} // namespace PluginEntry

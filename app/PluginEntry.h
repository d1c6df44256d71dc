#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace PluginEntry
{
// The next call of createPluginFilter returns this processor instead of making a new one.
void handToNextCreation (std::unique_ptr<juce::AudioProcessor>);

// Starts decoding the artwork the editor of this processor (made by createPluginFilter) will
// show first, while the window is made; once, for the first processor.
void startEditorArtwork (const juce::AudioProcessor&);
} // namespace PluginEntry

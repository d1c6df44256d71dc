#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The patch file format: a "Parameters" element holding one "PARAM" element per parameter
// with its "id" and its "value" in the parameter's own range.
namespace PatchTree
{
// Every parameter of the tree with its live value, in layout order.
juce::ValueTree fromLiveValues (juce::AudioProcessorValueTreeState&);

// The live tree with the values the patch text gives; fails on text that is not a patch
// or names a parameter with a value that is not a finite number. The chain order comes out
// with each stage once: a stage's first position is kept, positions repeating a stage or naming
// none take the missing stages in their default order.
struct Parsed
{
    juce::Result result;
    juce::ValueTree tree;
};
// The file is read only when it is a regular file no larger than a patch can be (readXmlFile with
// XmlFormats::patch): a FIFO under a patch's name never blocks the caller.
Parsed fromPatchFile (const juce::File&, juce::AudioProcessorValueTreeState&);
} // namespace PatchTree


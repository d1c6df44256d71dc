#pragma once

#include <juce_core/juce_core.h>
#include <optional>
#include <utility>
#include <vector>

// The command line of vorlash-render:
// IN.wav OUT.wav [--state FILE] [--set ID=VALUE]... [--block N] [--tempo BPM] [--save-state FILE]
struct RenderOptions
{
    juce::File input, output;
    std::optional<juce::File> state, saveState;
    std::vector<std::pair<juce::String, float>> sets;
    int blockSize = 512;
    double tempo = 120.0;
};

struct ParsedRenderOptions
{
    std::optional<RenderOptions> options;
    juce::String message; // the help text, or one line naming the problem, when options is empty
    bool helpAsked = false;
};

ParsedRenderOptions parseRenderOptions (const juce::StringArray& args);

juce::String renderHelp();

// The whole text as a finite number, or nothing.
std::optional<double> parseNumber (const juce::String& text);

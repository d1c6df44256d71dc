#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Counts a component's repaints: a component invalidates its cached image on every
// repaint, whether or not it has a window. Install it with setCachedComponentImage.
struct RepaintCounter : juce::CachedComponentImage
{
    int& count;
    explicit RepaintCounter (int& c) : count (c) {}
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override { ++count; return true; }
    bool invalidate (const juce::Rectangle<int>&) override { ++count; return true; }
    void releaseResources() override {}
};

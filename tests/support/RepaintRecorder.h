#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Collects what a component asks to repaint, where a window's peer would (a component
// invalidates its cached image on every repaint, whether or not it has a window). Install it
// with setCachedComponentImage; the repaints go no further.
struct RepaintRecorder : juce::CachedComponentImage
{
    explicit RepaintRecorder (juce::Component& c) : owner (c) {}
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        region.add (owner.getLocalBounds());
        return false;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        region.add (area);
        return false;
    }
    void releaseResources() override {}

    juce::Component& owner;
    juce::RectangleList<int> region;
};

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// An icon that looks the same under every 1/symmetry of a turn, turned about the centre of
// the rectangle it is fitted into. Turning it resamples it, a hundred instructions a pixel and
// more; here each whole degree within one symmetry step is drawn once, in a picture the size
// of the area it is shown in, and an angle shows the nearest of them, copied.
class TurnedIcon
{
public:
    static constexpr int stepsPerTurn = 360;

    // `icon` scaled into `fitted` and turned by `angle` (radians, clockwise), as a picture
    // of `area`'s size to be drawn at its top left.
    const juce::Image& at (const juce::Image& icon, juce::Rectangle<float> fitted, juce::Rectangle<int> area,
                           float angle, int symmetry);

    // Which of the pictures an angle shows, 0 .. stepsPerTurn / symmetry - 1.
    static int stepFor (float angle, int symmetry);

private:
    juce::Image source;
    juce::Rectangle<float> place;
    juce::Rectangle<int> size;
    int folds = 0;
    std::vector<juce::Image> turns;
};

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The stereo output meter: two columns of twelve round segments covering -40..0 dB.
// The owner writes the linear peak levels, through `setLevels` or directly and then repaints.
class VUMeter : public juce::Component
{
public:
    static constexpr int segmentCount = 12;

    ~VUMeter() override;
    void paint (juce::Graphics& g) override;

    void paintColumn (juce::Graphics& g, float x, float y, float pad, float size, float gap, float level);

    // Stores both levels and repaints only the segments that light up or go dark: a peak level
    // moves on every block, the lit segments far less often.
    void setLevels (float left, float right);

    // Segments lit by a linear peak level; NaN counts as silence.
    static int litSegmentCount (float level);
    static juce::Colour segmentColour (int segment, bool lit);

    float levelLeft = 0.0f;
    float levelRight = 0.0f;

private:
    // Where the columns' segments sit at the current size.
    struct Layout
    {
        float left, right, top, pad, size, gap;
        juce::Rectangle<float> segment (float columnX, int index) const noexcept;
    };
    Layout layout() const noexcept;
    void repaintSegments (const Layout& l, float columnX, int litBefore, int litAfter);
};

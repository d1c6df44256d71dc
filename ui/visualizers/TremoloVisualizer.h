#pragma once

#include "ui/visualizers/LfoPanel.h"

#include <array>
#include <optional>

// A scrolling history of the tremolo gain and the vibrato amount, and the control
// surface of the tremolo LFO: eleven rate steps, the tremolo depth, the phase offset.
class TremoloVisualizer : public LfoPanel
{
public:
    static constexpr int historyLength = 384;
    using History = std::array<float, historyLength>;

    TremoloVisualizer();
    ~TremoloVisualizer() override = default;

    // These three do not repaint: the next push does.
    void setTremoloDepth (float depth);
    void setVibratoDepth (float depth);
    void setShape (float morph);

    // Appends the values the LFO passed through since the previous push, sixteen per
    // cycle and at least four per push. The editor's refresh calls the one-argument form
    // with the LFO phase plus its offset; the time comes from the millisecond counter.
    // Returns the number of points appended.
    int pushLfoPhase (float phase);
    int pushLfoPhase (float phase, double nowSeconds);

    void setGainColour (juce::Colour colour);
    void setVibratoColour (juce::Colour colour);

    float getTremoloDepth() const noexcept { return lfoDepth; }
    const History& getGainHistory() const noexcept { return gainHistory; }
    const History& getVibratoHistory() const noexcept { return vibratoHistory; }
    int getWriteIndex() const noexcept { return writeIndex; }

    void paint (juce::Graphics& g) override;

private:
    using LfoPanel::setShapeEditMode;

    void drawHistory (juce::Graphics& g, const History& history, juce::Colour colour, float weight) const;

    float vibratoDepth = 0.0f;
    float shapeMorph = 0.0f;
    History gainHistory;
    History vibratoHistory;
    int writeIndex = 0;
    float lastPhase = 0.0f;
    std::optional<double> lastTime;
    juce::Colour gainColour = juce::Colours::white;
    juce::Colour vibratoColour = juce::Colours::yellow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TremoloVisualizer)
};

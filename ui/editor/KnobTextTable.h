#pragma once

#include <juce_core/juce_core.h>

#include <array>

class QmSlider;

// How a knob shows its value and reads a typed one.
enum class KnobText
{
    percent,    // a whole percentage, typed the same way
    frequency,  // formatFrequency and parseFrequency within the row's limits
    gainDb,     // formatGainDb and parseGainDb
    rateHz,     // formatRateHz; typed values are the knob's own plain numbers
    plain       // the knob's own text and entry
};

struct KnobTextRow
{
    const char* knob;  // the editor's member name
    KnobText text;
    double lowestHz = 0.0, highestHz = 0.0;  // frequency knobs only
};

inline constexpr std::array<KnobTextRow, 29> knobTextRows { {
    { "graskKnob", KnobText::percent },
    { "hpCutKnob", KnobText::frequency, 20.0, 1200.0 },
    { "hpResKnob", KnobText::plain },
    { "satDriveKnob", KnobText::percent },
    { "satToneKnob", KnobText::percent },
    { "wfFoldKnob", KnobText::percent },
    { "wfSymmetryKnob", KnobText::percent },
    { "splitCutKnob", KnobText::frequency, 20.0, 20000.0 },
    { "splitResKnob", KnobText::plain },
    { "lpCutKnob", KnobText::frequency, 20.0, 20000.0 },
    { "lpResKnob", KnobText::plain },
    { "combFreqKnob", KnobText::percent },
    { "combFeedbackKnob", KnobText::percent },
    { "widthKnob", KnobText::percent },
    { "noiseKnob", KnobText::percent },
    { "vibratoDepthKnob", KnobText::percent },
    { "tremoloShapeKnob", KnobText::percent },
    { "mixKnob", KnobText::percent },
    { "outputKnob", KnobText::gainDb },
    { "wowFlutterKnob", KnobText::percent },
    { "chorusKnob", KnobText::percent },
    { "reverbSizeKnob", KnobText::percent },
    { "reverbMixKnob", KnobText::percent },
    { "flangerDepthKnob", KnobText::percent },
    { "flangerRateKnob", KnobText::rateHz },
    { "phaserDepthKnob", KnobText::percent },
    { "phaserRateKnob", KnobText::rateHz },
    { "delayMixLeftKnob", KnobText::percent },
    { "delayMixRightKnob", KnobText::percent },
} };

// The row of the named knob, nullptr for a name not in the table.
const KnobTextRow* findKnobText (const juce::String& knob);

// Installs the row's text functions on the knob, value-to-text first. A typed text that reads
// as nothing keeps the knob's value; any other result is kept within the knob's range.
void installKnobText (QmSlider& knob, const KnobTextRow& row);

#pragma once

class QmSlider;

// How a knob shows its value and reads a typed one.
enum class KnobText
{
    percent,    // a whole percentage, typed the same way
    frequency,  // formatFrequency and parseFrequency within the knob's range
    gainDb,     // formatGainDb and parseGainDb
    rateHz,     // formatRateHz; typed values are the knob's own plain numbers
    plain       // the knob's own text and entry
};

// Installs the text functions of the kind on the knob, value-to-text first. A typed text that
// reads as nothing keeps the knob's value; any other result is kept within the knob's range,
// which its parameter's attachment sets.
void installKnobText (QmSlider& knob, KnobText text);

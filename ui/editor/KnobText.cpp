/*
 * Installs a knob's display and typed-entry functions by KnobText kind; frequency and gain knobs
 * also get a typed reader that clamps to the knob's range.
 */
#include "ui/editor/KnobText.h"

#include "ui/controls/QmSlider.h"
#include "ui/editor/ValueText.h"

#include <limits>
#include <optional>

namespace
{
// The knob refuses a non-finite result; a reading of nothing becomes one.
void setTypedReader (QmSlider& knob, std::function<std::optional<double> (const juce::String&)> read)
{
    // The knob is captured by reference, so the function must not outlive it. The range is read at
    // each call, so the clamp follows whatever range the attachment sets later.
    knob.setTextToValueFunction ([&knob, read = std::move (read)] (juce::String text)
    {
        if (const auto value = read (text))
            return juce::jlimit (knob.getMinimum(), knob.getMaximum(), *value);
        return std::numeric_limits<double>::quiet_NaN();
    });
}
} // namespace

void installKnobText (QmSlider& knob, KnobText text)
{
    switch (text)
    {
        case KnobText::percent:
            knob.setShowPercent (true);
            break;
        case KnobText::frequency:
            knob.setValueToTextFunction (formatFrequency);
            // Frequency parsing also uses the knob's current bounds, read when the text is typed.
            setTypedReader (knob, [&knob] (const juce::String& typed)
                            { return parseFrequency (typed, knob.getMinimum(), knob.getMaximum()); });
            knob.updateValueLabel();
            break;
        case KnobText::gainDb:
            knob.setValueToTextFunction (formatGainDb);
            setTypedReader (knob, parseGainDb);
            knob.updateValueLabel();
            break;
        // No typed reader is installed for rate knobs.
        case KnobText::rateHz:
            knob.setValueToTextFunction (formatRateHz);
            break;
        case KnobText::plain:
            break;
    }
}

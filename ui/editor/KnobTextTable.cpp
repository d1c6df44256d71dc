/*
 * Installs text functions by knob name from knobTextRows. Frequency parsing takes its limits from
 * the row, and frequency knobs get a smaller text scale.
 */
#include "ui/editor/KnobTextTable.h"

#include "ui/controls/QmSlider.h"
#include "ui/editor/ValueText.h"

#include <limits>
#include <optional>

namespace
{
constexpr float frequencyTextScale = 0.8f;

// The knob refuses a non-finite result; a reading of nothing becomes one.
void setTypedReader (QmSlider& knob, std::function<std::optional<double> (const juce::String&)> read)
{
    // The clamp uses the knob's range at call time, even where the parser used the row's limits.
    knob.setTextToValueFunction ([&knob, read = std::move (read)] (juce::String text)
    {
        if (const auto value = read (text))
            return juce::jlimit (knob.getMinimum(), knob.getMaximum(), *value);
        return std::numeric_limits<double>::quiet_NaN();
    });
}
} // namespace

const KnobTextRow* findKnobText (const juce::String& knob)
{
    // A linear search that returns the first row whose name matches by content.
    for (const auto& row : knobTextRows)
        if (knob == row.knob)
            return &row;
    return nullptr;
}

void installKnobText (QmSlider& knob, const KnobTextRow& row)
{
    switch (row.text)
    {
        case KnobText::percent:
            knob.setShowPercent (true);
            break;
        case KnobText::frequency:
            knob.setValueToTextFunction (formatFrequency);
            // The row's limits are copied in at install time and do not follow later range
            // changes.
            setTypedReader (knob, [lowest = row.lowestHz, highest = row.highestHz] (const juce::String& text)
                            { return parseFrequency (text, lowest, highest); });
            knob.updateValueLabel();
            // Frequency values are drawn at 80% text scale.
            knob.setTextScale (frequencyTextScale);
            break;
        case KnobText::gainDb:
            knob.setValueToTextFunction (formatGainDb);
            setTypedReader (knob, parseGainDb);
            knob.updateValueLabel();
            break;
        case KnobText::rateHz:
            knob.setValueToTextFunction (formatRateHz);
            break;
        case KnobText::plain:
            break;
    }
}

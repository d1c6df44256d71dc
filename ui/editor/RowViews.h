#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>
#include <vector>

// Which of the two effects of each row is shown, which controls are dimmed because their effect
// is bypassed, the grask LFO row and the delay-time area: pure functions of the parameter values,
// worked out anew on every tick.
namespace RowViews
{
inline constexpr float dimmedAlpha = 0.35f;
inline constexpr float fullAlpha = 1.0f;
inline constexpr float graskLfoOffAlpha = 0.5f;

// What a tick sets on one control; an empty field is left as it is. Later entries for the same
// control win.
struct ControlState
{
    juce::String memberName;
    std::optional<bool> visible {};
    std::optional<float> alpha {};
    std::optional<juce::String> text {};
    std::optional<bool> toggle {};
};

using States = std::vector<ControlState>;

// The parameter values the row views and dimming depend on (switches already read as on/off).
struct ViewInputs
{
    bool tremoloView = false, foldView = false, splitView = false, combView = false, flangerView = false,
         phaserView = false;
    bool bypassGrask = false, bypassNoiseWidth = false, bypassTremolo = false, bypassSat = false, bypassWf = false,
         bypassHp = false, bypassSplit = false, bypassLp = false, bypassComb = false, bypassReverb = false,
         bypassFlanger = false, bypassWowChorus = false, bypassPhaser = false;
    bool graskLfoEnable = false;
    float gate = 0.0f;
    int hpfLfoMode = 0, splitLfoMode = 0, lpfLfoMode = 0, combLfoMode = 0;

    bool operator== (const ViewInputs&) const = default;
};

States rowViews (const ViewInputs& in);

// Row 0's two views by visibility, and the view toggles' captions "1" / "2".
States noiseTremoloView (bool tremolo);
States viewToggleCaptions (const ViewInputs& in);

// The grask LFO row at the bottom of the panel.
struct GraskLfoInputs
{
    bool enabled = false;
    float editMode = 0.0f;   // "grask_lfo_edit": 1 phase, 2 shape
    float phaseOffset = 0.0f; // of the grask LFO record
    float shape = 0.0f;       // "grask_lfo_shape"
    bool free = false;
    float rateHz = 0.0f;      // of the grask LFO record
    float rateStep = 0.0f;    // "grask_lfo_rate"

    bool operator== (const GraskLfoInputs&) const = default;
};

juce::String graskLfoCaption (const GraskLfoInputs& in);
States graskLfoRow (const GraskLfoInputs& in);

// The rate a free delay time plays at: the time value glides between the delay divisions; a
// tempo of 0 gives 0 Hz; the slow mode halves it.
float freeDelayRateHz (float timeValue, float bpm, bool slow);

// Step buttons against free sliders; the captions are written only while free.
States delayTimeArea (bool free, float timeLeft, float timeRight, float bpm, bool slow);

// Applies states through a lookup of controls by member name; unknown names are skipped.
void apply (const States& states, const std::function<juce::Component* (const juce::String&)>& find);
} // namespace RowViews

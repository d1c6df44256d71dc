#pragma once

#include "engine/lfo/LfoState.h"
#include "ui/editor/RowViews.h"

#include <atomic>
#include <limits>
#include <vector>
#include <array>
#include <optional>
#include <unordered_map>

class BCAPE;

// The 60 Hz refresh of the window: pulls what the engine publishes through its read-only view
// and the parameters' raw values, and pushes them into the panels, meters and icons. Every
// parameter is looked up once here, so a tick reads plain atomics.
class DisplayRefresh
{
public:
    explicit DisplayRefresh (BCAPE& editorToRefresh);

    void tick();
    bool hasTicked() const noexcept { return refreshedOnce; }

    // The scope queue holds fewer pairs than this, so one tick always empties it.
    static constexpr int scopePairsPerTick = 2048;

private:
    using Raw = const std::atomic<float>*;

    struct LfoParameters
    {
        Raw rate = nullptr, depth = nullptr, mode = nullptr, free = nullptr, phase = nullptr, shape = nullptr;
    };

    // One LFO as a tick sees it: its parameters and record, with the derived values.
    struct LfoReading
    {
        float depth = 0.0f, rateStep = 0.0f, w = 0.5f, wAtZeroOffset = 0.5f;
        int mode = 0;
        bool active = false, free = false;
        const LfoState* record = nullptr;
    };

    LfoReading read (LfoId id) const;
    float value (Raw parameter) const noexcept { return parameter != nullptr ? parameter->load() : 0.0f; }
    bool isOn (Raw parameter) const noexcept { return value (parameter) > 0.5f; }

    void refreshResyncButton();
    void refreshScope();
    void refreshMeters();
    void refreshIcons();
    void refreshStereoPanel();
    void refreshReverbOrFlanger();
    void refreshWowPanel();
    void refreshPhaserPanel();
    void refreshBottomSliders();
    void refreshTremoloPanel();
    void refreshFilterPanels();
    void refreshShaperPanels();
    void refreshLfoButtons();
    void refreshRowViews();
    void refreshGraskLfoRow();
    void refreshFreeFlagsAndShapes();
    void refreshEditButtons();
    void refreshImageSequences();
    void refreshKnobRings();
    void refreshDelayTimeArea();
    void apply (const RowViews::States& states);

    // What the rows, the grask LFO row and the delay-time area were last laid out from: the
    // same inputs give the same states, so they are applied only when an input changed.
    struct DelayTimeInputs
    {
        bool free = false;
        float timeLeft = 0.0f, timeRight = 0.0f, bpm = 0.0f;
        bool slow = false;

        bool operator== (const DelayTimeInputs&) const = default;
    };
    // A shaper panel's two modulation-range curves, kept while the values they are drawn from stay:
    // they move only with the knob and the LFO depth, not with the LFO.
    struct RangeCurves
    {
        std::array<float, 4> from { std::numeric_limits<float>::quiet_NaN() };
        std::vector<float> lower, upper;
    };
    template <typename Compute>
    const RangeCurves& rangeCurves (RangeCurves& kept, const std::array<float, 4>& from, Compute&& compute);
    RangeCurves saturationRange, wavefoldRange;

    std::optional<RowViews::ViewInputs> shownViews;
    std::optional<RowViews::GraskLfoInputs> shownGraskLfoRow;
    std::optional<DelayTimeInputs> shownDelayTimes;
    bool refreshedOnce = false;
    std::unordered_map<const char*, juce::Slider*> ringKnobs;

    BCAPE& editor;
    std::array<LfoParameters, numLfos> lfoParameters {};
    Raw gate, tremoloMode, splitMode, combMode, wfMode, flangerMode, phaserWowMode, graskLfoEnable, graskLfoEdit,
        delayFree, tremoloDepth, vibratoDepth, tremoloShape, bypassGrask, bypassNoiseWidth, bypassTremolo, bypassSat,
        bypassWf, bypassHp, bypassSplit, bypassLp, bypassComb, bypassReverb, bypassFlanger, bypassWowChorus,
        bypassPhaser, delayTimeL, delayTimeR, slowDelay;
};

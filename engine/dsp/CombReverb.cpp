/*
 * Runs the reverb in runs of at most runLimit samples. Each run sums the two channels into the
 * combs' input, damps and feeds back all sixteen comb lines side by side, sends each channel's
 * comb sum through its four all-passes, then mixes wet and dry back into the block. The lines,
 * combLast, the smoothers and the per-run arrays carry state from run to run. setSampleRate sizes
 * every line and must come before processing; setParameters only sets the smoothers' targets.
 */
#include "engine/dsp/CombReverb.h"
#include "engine/dsp/FloatLanes.h"

#include <algorithm>

namespace
{
// Tunings are line lengths in samples at this rate; setSampleRate scales them with integer
// division, e.g. 1116 at 48000 Hz gives 48000 * 1116 / 44100 = 1214.
constexpr int tuningRate = 44100;
constexpr std::array<int, 8> combTunings { 1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617 };
constexpr std::array<int, 4> allPassTunings { 556, 441, 341, 225 };
// Added before scaling, so at 48000 Hz the right comb of 1116 becomes 1139 * 48000 / 44100 = 1239.
constexpr int stereoSpread = 23; // the right channel's lines are this much longer
constexpr double smoothSeconds = 0.01;
constexpr float wetScale = 3.0f, dryScale = 2.0f, inputGain = 0.015f;
constexpr float roomScale = 0.28f, roomOffset = 0.7f, dampScale = 0.4f;
constexpr float allPassFeedback = 0.5f;
constexpr double defaultRate = 44100.0;
constexpr int lanes = static_cast<int> (FloatLanes::size);

bool isFrozen (float freezeMode) noexcept { return freezeMode >= 0.5f; }

// Adding and taking away 0.1 flushes a value too small to matter to zero, as JUCE does in its
// reverb's recurrences; it is part of the arithmetic the output reproduces.
template <typename T>
T undenormalised (T x) noexcept
{
    const T offset (0.1f);
    return (x + offset) - offset;
}

// A smoother's next n values.
void takeRamp (juce::SmoothedValue<float>& s, float* values, int n) noexcept
{
    if (! s.isSmoothing())
    {
        std::fill_n (values, n, s.getTargetValue());
        return;
    }
    for (int i = 0; i < n; ++i)
        values[i] = s.getNextValue();
}

void skipRamp (juce::SmoothedValue<float>& s, int n) noexcept
{
    for (int i = 0; i < n && s.isSmoothing(); ++i)
        s.getNextValue();
}
} // namespace

void CombReverb::Line::setSize (int newLength, int newMirrored)
{
    // A line of no samples would leave no room to step through. The lanes may read and write
    // back up to three slots past a run's end.
    length = std::max (1, newLength);
    mirrored = newMirrored;
    // mirrored slots keep a run's comb slots contiguous across the wrap; the lanes - 1 extra slots
    // take the reads and write-backs of a short final round.
    const auto slots = static_cast<size_t> (length + mirrored + lanes - 1);
    // Memory is kept when the size is unchanged; clear() makes old contents unreadable anyway.
    if (slots != samples.size())
        samples.assign (slots, 0.0f);
    index = 0;
    clear();
}

void CombReverb::Line::zeroUnwritten (int n) noexcept
{
    const int k = std::min (n, unwritten);
    if (k == 0)
        return;
    unwritten -= k;
    // When the mirror is at least k slots long, the k slots lie side by side from current() even
    // across the end. Otherwise the fill splits at the wrap.
    const int first = mirrored >= k ? k : std::min (k, untilWrap());
    std::fill_n (current(), first, 0.0f);
    std::fill_n (samples.data(), k - first, 0.0f);
    if (mirrored > 0)
        mirror (k);
}

void CombReverb::Line::mirror (int n) noexcept
{
    auto* slots = samples.data();
    // Fresh writes to the first slots go to their copies past the end. Writes that ran past the
    // end go back to the front, e.g. length 1000, index 950, n 100 copies slots 1000..1049 to
    // 0..49.
    if (index < mirrored)
        std::copy (slots + index, slots + std::min (index + n, mirrored), slots + index + length);
    if (index + n > length)
        std::copy (slots + length, slots + index + n, slots);
}

CombReverb::CombReverb()
{
    // Parameters come first: setSampleRate resets the smoothers, which makes them start at these
    // targets without a ramp.
    setParameters (Parameters());
    setSampleRate (defaultRate);
}

void CombReverb::setParameters (const Parameters& p) noexcept
{
    const float wet = p.wetLevel * wetScale;
    dryGain.setTargetValue (p.dryLevel * dryScale);
    // Width splits the wet level between own and opposite channel, e.g. wetLevel 0.33 and width 1
    // give wetGain1 0.99 and wetGain2 0.
    wetGain1.setTargetValue (0.5f * wet * (1.0f + p.width));
    wetGain2.setTargetValue (0.5f * wet * (1.0f - p.width));
    // Frozen, no new input enters and the combs circulate undamped at unity feedback.
    gain = isFrozen (p.freezeMode) ? 0.0f : inputGain;
    if (isFrozen (p.freezeMode))
    {
        damping.setTargetValue (0.0f);
        feedback.setTargetValue (1.0f);
    }
    else
    {
        damping.setTargetValue (p.damping * dampScale);
        // roomSize 0..1 maps to feedback 0.7..0.98, e.g. 0.5 gives 0.84.
        feedback.setTargetValue (p.roomSize * roomScale + roomOffset);
    }
}

void CombReverb::prepare (const juce::dsp::ProcessSpec& spec)
{
    setSampleRate (spec.sampleRate);
}

void CombReverb::setSampleRate (double sampleRate)
{
    const int rate = static_cast<int> (sampleRate);
    const auto scaled = [rate] (int tuning) { return (rate * tuning) / tuningRate; };
    // The all-passes are the shortest lines.
    runLimit = longestRun;
    for (const int tuning : allPassTunings)
        runLimit = std::min (runLimit, std::max (1, scaled (tuning)));
    for (size_t i = 0; i < numCombs; ++i)
    {
        // Combs mirror runLimit slots so every run reads them contiguously. All-passes need no
        // mirror because runAllPasses splits its stretches at each wrap.
        combs[i].setSize (scaled (combTunings[i]), runLimit);
        combs[numCombs + i].setSize (scaled (combTunings[i] + stereoSpread), runLimit);
    }
    for (size_t i = 0; i < numAllPasses; ++i)
    {
        allPasses[i].setSize (scaled (allPassTunings[i]), 0);
        allPasses[numAllPasses + i].setSize (scaled (allPassTunings[i] + stereoSpread), 0);
    }
    combLast.fill (0.0f);
    // Each smoother jumps to its target here, so a rate change drops any ramp under way.
    for (auto* s : { &damping, &feedback, &dryGain, &wetGain1, &wetGain2 })
        s->reset (sampleRate, smoothSeconds);
}

void CombReverb::reset() noexcept
{
    // Marks the lines unwritten; the smoothers keep their values and ramps.
    for (auto& line : combs)
        line.clear();
    for (auto& line : allPasses)
        line.clear();
    combLast.fill (0.0f);
}

void CombReverb::process (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    processStereo<true> (context);
}

void CombReverb::keepWarm (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    processStereo<false> (context);
}

template <bool heard>
void CombReverb::processStereo (const juce::dsp::ProcessContextReplacing<float>& context) noexcept
{
    auto& block = context.getOutputBlock();
    if (block.getNumChannels() != numChannels)
        return;
    auto* left = block.getChannelPointer (0);
    auto* right = block.getChannelPointer (1);
    const int numSamples = static_cast<int> (block.getNumSamples());
    // No run is longer than the shortest line, so within a run no slot is read after it was
    // written.
    for (int start = 0; start < numSamples;)
    {
        const int n = std::min (runLimit, numSamples - start);
        processRun<heard> (left + start, right + start, n);
        start += n;
    }
}

template <bool heard>
void CombReverb::processRun (float* left, float* right, int n) noexcept
{
    for (int i = 0; i < n; ++i)
        combInput[(size_t) i] = (left[i] + right[i]) * gain;

    // Zeroing has to come before the recursions read the slots.
    for (auto& line : combs)
        line.zeroUnwritten (n);
    // With both ramps settled, the target values serve every step; otherwise each step takes its
    // own ramped value.
    if (! damping.isSmoothing() && ! feedback.isSmoothing())
        runCombRecursions<true> (n);
    else
    {
        takeRamp (damping, dampings.data(), n);
        takeRamp (feedback, feedbacks.data(), n);
        runCombRecursions<false> (n);
    }
    // Mirroring comes after the writes and before advance moves the index past them.
    for (auto& line : combs)
    {
        line.mirror (n);
        line.advance (n);
    }

    runAllPasses (allPasses.data(), wetLeft.data(), n);
    runAllPasses (allPasses.data() + numAllPasses, wetRight.data(), n);
    // Unheard, the block stays as it is, but the mix ramps still step n times.
    if constexpr (heard)
        mixOut (left, right, n);
    else
        for (auto* s : { &dryGain, &wetGain1, &wetGain2 })
            skipRamp (*s, n);
}

// Each comb's damping low-pass, lanes across the combs, four steps a round: every round turns
// four steps of four combs' line slots into four combs' values per step, runs the steps, and
// turns what each comb writes back into its own slots.
template <bool steady>
void CombReverb::runCombRecursions (int n) noexcept
{
    // The 4x4 transpose needs exactly four lanes; sixteen comb lines make four groups.
    static_assert (lanes == 4 && numCombLines % lanes == 0);
    constexpr int groups = numCombLines / lanes;
    FloatLanes lastOf[groups];
    for (int g = 0; g < groups; ++g)
        lastOf[g] = FloatLanes::load_unaligned (combLast.data() + g * lanes);
    float* slots[numCombLines];
    for (size_t c = 0; c < numCombLines; ++c)
        slots[c] = combs[c].current();

    float damp = damping.getTargetValue(), feedbackLevel = feedback.getTargetValue();
    // One channel's combs a round: fewer values than registers.
    constexpr int channelGroups = numCombs / lanes;
    const auto round = [&] (int i, int steps, int channel)
    {
        // The comb outputs are what the lines held; the channel's sum adds them in JUCE's order.
        auto* last = lastOf + channel * channelGroups;
        float* const* rows = slots + channel * numCombs;
        // Before the transpose, v[g][r] holds four steps of comb g*4+r. After it, v[g][s] holds
        // step s of four combs. In a short final round the loads and stores reach up to three
        // slots past the run.
        FloatLanes v[channelGroups][lanes], sum (0.0f);
        for (int g = 0; g < channelGroups; ++g)
        {
            for (int r = 0; r < lanes; ++r)
            {
                v[g][r] = FloatLanes::load_unaligned (rows[g * lanes + r] + i);
                sum += v[g][r];
            }
            floatLanes::transpose (v[g][0], v[g][1], v[g][2], v[g][3]);
        }
        // i is a multiple of 4 within the 16-byte aligned arrays, so the aligned store is valid.
        // At most i is 252, so i+3 stays under longestRun.
        sum.store_aligned ((channel == 0 ? wetLeft : wetRight).data() + i);
        for (int s = 0; s < steps; ++s)
        {
            if constexpr (! steady)
            {
                damp = dampings[(size_t) (i + s)];
                feedbackLevel = feedbacks[(size_t) (i + s)];
            }
            const FloatLanes keep (1.0f - damp), damped (damp), fb (feedbackLevel), input (combInput[(size_t) (i + s)]);
            for (int g = 0; g < channelGroups; ++g)
            {
                // The comb's low-pass is last = out*(1-damp) + last*damp, and the line gets input
                // + last*feedback.
                last[g] = undenormalised ((v[g][s] * keep) + (last[g] * damped));
                v[g][s] = undenormalised (input + (last[g] * fb));
            }
        }
        // Past the run's end the slots get back what they held.
        for (int g = 0; g < channelGroups; ++g)
        {
            floatLanes::transpose (v[g][0], v[g][1], v[g][2], v[g][3]);
            for (int r = 0; r < lanes; ++r)
                v[g][r].store_unaligned (rows[g * lanes + r] + i);
        }
    };
    // Full four-step rounds go first; a final partial round handles the rest.
    const int whole = n - n % lanes;
    for (int i = 0; i < whole; i += lanes)
        for (int channel = 0; channel < numChannels; ++channel)
            round (i, lanes, channel);
    if (whole < n)
        for (int channel = 0; channel < numChannels; ++channel)
            round (whole, n - whole, channel);

    for (int g = 0; g < groups; ++g)
        lastOf[g].store_unaligned (combLast.data() + g * lanes);
}

// One channel's all-passes in series. Every all-pass reads slots written before the run, so the
// run goes through all four in lanes across time, in stretches in which no line wraps.
void CombReverb::runAllPasses (Line* lines, float* signal, int n) noexcept
{
    for (int a = 0; a < numAllPasses; ++a)
        lines[a].zeroUnwritten (n);
    // One all-pass: the line keeps x + buffered*0.5, and the signal becomes buffered - x.
    const auto step = [] (auto& x, float* slot, auto&& load, auto&& store)
    {
        const auto buffered = load (slot);
        store (slot, undenormalised (x + (buffered * decltype (buffered) (allPassFeedback))));
        x = buffered - x;
    };
    for (int start = 0; start < n;)
    {
        // A stretch ends at the nearest wrap of any of the four lines, so every slot pointer stays
        // contiguous.
        int count = n - start;
        float* slots[numAllPasses];
        for (int a = 0; a < numAllPasses; ++a)
        {
            count = std::min (count, lines[a].untilWrap());
            slots[a] = lines[a].current();
        }
        float* x = signal + start;
        int i = 0;
        // Four consecutive samples pass through all four all-passes at once. Each sample touches a
        // different slot of a line, read before written, so their order across time does not
        // matter.
        for (; i + lanes <= count; i += lanes)
        {
            auto lanesOfX = FloatLanes::load_unaligned (x + i);
            for (auto* s : slots)
                step (lanesOfX, s + i, [] (const float* p) { return FloatLanes::load_unaligned (p); },
                      [] (float* p, const FloatLanes& v) { v.store_unaligned (p); });
            lanesOfX.store_unaligned (x + i);
        }
        for (; i < count; ++i)
            for (auto* s : slots)
                step (x[i], s + i, [] (const float* p) { return *p; }, [] (float* p, float v) { *p = v; });
        for (int a = 0; a < numAllPasses; ++a)
            lines[a].advance (count);
        start += count;
    }
}

void CombReverb::mixOut (float* left, float* right, int n) noexcept
{
    const float* wl = wetLeft.data();
    const float* wr = wetRight.data();
    // With all three gains settled, the targets apply to the whole run.
    if (! dryGain.isSmoothing() && ! wetGain1.isSmoothing() && ! wetGain2.isSmoothing())
    {
        const float dry = dryGain.getTargetValue(), wet1 = wetGain1.getTargetValue(), wet2 = wetGain2.getTargetValue();
        for (int i = 0; i < n; ++i)
        {
            // wet1 weighs a channel's own comb sum, wet2 the opposite channel's.
            left[i] = wl[i] * wet1 + wr[i] * wet2 + left[i] * dry;
            right[i] = wr[i] * wet1 + wl[i] * wet2 + right[i] * dry;
        }
        return;
    }
    for (int i = 0; i < n; ++i)
    {
        const float dry = dryGain.getNextValue(), wet1 = wetGain1.getNextValue(), wet2 = wetGain2.getNextValue();
        left[i] = wl[i] * wet1 + wr[i] * wet2 + left[i] * dry;
        right[i] = wr[i] * wet1 + wl[i] * wet2 + right[i] * dry;
    }
}

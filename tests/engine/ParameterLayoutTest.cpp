/*
 * Checks the parameters the processor registers: the order of all 163 ids against a hand-written
 * list and the ParameterIds tables, and the count of each parameter kind. For chosen parameters it
 * also checks the name, range, skew, default, and the mapping to and from the normalised 0 to 1
 * value. Each test builds its own BCAP and looks parameters up by id through its apvts; the casts
 * check each parameter's kind. The order is compared index by index and the count is fixed, so any
 * added, removed or moved id fails until both lists agree.
 */
#include <gtest/gtest.h>

#include "engine/processor/BCAP.h"
#include "engine/processor/ParameterIds.h"

namespace
{
// Ids in registration order: a fixed run, fifteen slot ids, more single ids, six LFO members for
// each of eight stems (48 in all), and a closing run.
std::vector<juce::String> expectedOrder()
{
    std::vector<juce::String> ids {
        "grask", "grask_algo", "hp_cut", "hp_res", "lp_cut", "lp_res", "split_cut", "split_res", "sat_drive",
        "sat_tone", "wf_fold", "wf_symmetry", "sat_lfo_rate", "sat_lfo_depth", "sat_lfo_mode", "sat_lfo_free",
        "sat_lfo_phase", "sat_lfo_shape", "width", "noise", "tremolo_depth", "vibrato_depth", "tremolo_shape",
        "mix", "autogain", "autogain_sat", "autogain_wavefold", "output", "wow_flutter", "wow_lfo_rate",
        "wow_lfo_depth", "wow_lfo_mode", "wow_lfo_free", "wow_lfo_phase", "wow_lfo_shape", "chorus",
        "reverb_size", "reverb_mix", "flanger_mode", "flanger_depth", "flanger_rate", "phaser_rate",
        "phaser_depth", "phaser_wow_mode", "gate", "wow_speed", "grask_lfo_rate", "grask_lfo_depth",
        "grask_lfo_free", "grask_lfo_phase", "grask_lfo_shape", "grask_lfo_enable", "grask_lfo_edit",
        "slow_delay", "delay_fb_loop", "link", "quantize", "bypass", "split_filter", "bypass_noise_width",
        "bypass_tremolo", "bypass_hp", "bypass_split", "bypass_lp", "bypass_sat", "bypass_wf",
        "bypass_wow_chorus", "bypass_reverb", "bypass_flanger", "bypass_phaser", "bypass_gate", "bypass_grask",
        "delay_free", "bypass_delay", "delay_time_l", "delay_time_r", "delay_mix_l", "delay_mix_r"
    };
    for (int i = 0; i < 15; ++i)
        ids.push_back ("slot" + juce::String (i));
    for (auto id : { "slew", "anti_alias", "oversample", "tremolo_rate", "tremolo_mode", "tremolo_free",
                     "tremolo_phase", "wf_mode", "wf_lfo_mode", "wf_lfo_rate", "wf_lfo_depth", "wf_lfo_free",
                     "wf_lfo_phase", "wf_lfo_shape" })
        ids.push_back (id);
    // Each stem's LFO members follow the order rate, depth, mode, free, phase, shape, so
    // lpf_lfo_rate comes first.
    for (auto stem : { "lpf", "hpf", "split", "reverb", "flanger", "phaser", "noise", "comb" })
        for (auto member : { "_lfo_rate", "_lfo_depth", "_lfo_mode", "_lfo_free", "_lfo_phase", "_lfo_shape" })
            ids.push_back (juce::String (stem) + member);
    for (auto id : { "comb_mode", "bypass_comb", "comb_freq", "comb_feedback", "limiter", "freeze",
                     "delay_width", "split_mode" })
        ids.push_back (id);
    return ids;
}

// Records a non-fatal failure naming the id when the id is not registered.
juce::RangedAudioParameter& param (BCAP& p, const char* id)
{
    auto* result = p.apvts.getParameter (id);
    EXPECT_NE (result, nullptr) << id;
    return *result;
}

// One expected float range. Interval 0 means continuous and skew 1 means linear; the default is
// given in real units.
struct RangeCase
{
    const char* id;
    const char* name;
    float start, end, interval, skew, defaultValue;
};
} // namespace

TEST (ParameterLayout, registersAll163InOrderWithTheirKinds)
{
    BCAP processor;
    const auto& params = processor.getParameters();
    const auto order = expectedOrder();
    ASSERT_EQ (order.size(), 163u);
    ASSERT_EQ (params.size(), 163);

    int floats = 0, bools = 0, ints = 0;
    for (int i = 0; i < params.size(); ++i)
    {
        // Every parameter must carry a string id that matches the expected list and
        // ParameterIds::all at the same index, with a version hint of 0.
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (params[i]);
        ASSERT_NE (withId, nullptr);
        EXPECT_EQ (withId->paramID, order[(size_t) i]) << "index " << i;
        EXPECT_EQ (withId->paramID, ParameterIds::all[(size_t) i]) << "index " << i;
        EXPECT_EQ (withId->getVersionHint(), 0);
        floats += dynamic_cast<juce::AudioParameterFloat*> (params[i]) != nullptr;
        bools += dynamic_cast<juce::AudioParameterBool*> (params[i]) != nullptr;
        ints += dynamic_cast<juce::AudioParameterInt*> (params[i]) != nullptr;
    }
    // 74 + 48 + 41 = 163, so every parameter is exactly one of the three kinds.
    EXPECT_EQ (floats, 74);
    EXPECT_EQ (bools, 48);
    EXPECT_EQ (ints, 41);
}

TEST (ParameterLayout, idTablesNameRegisteredParameters)
{
    BCAP processor;
    // Gathers every id the tables name, skipping null entries. The freeze stage's bypass entry is
    // one of them, and the last check requires it to stay null.
    std::vector<const char*> named (ParameterIds::slots.begin(), ParameterIds::slots.end());
    for (const char* id : ParameterIds::stageBypass)
        if (id != nullptr)
            named.push_back (id);
    for (const auto& row : ParameterIds::lfoRows)
        for (const char* id : { row.rate, row.depth, row.mode, row.free, row.phase, row.shape })
            if (id != nullptr)
                named.push_back (id);
    for (const char* id : named)
        EXPECT_NE (processor.apvts.getParameter (id), nullptr) << id;
    EXPECT_EQ (ParameterIds::stageBypass[static_cast<size_t> (ChainStage::freeze)], nullptr);
}

TEST (ParameterLayout, floatRangesNamesAndDefaults)
{
    // Flanger and phaser rate use a 0.8 skew over 0.01 to 20; delay times step by 0.001 over 0 to
    // 7; most other rows are continuous from 0 to 1.
    const RangeCase cases[] {
        { "grask", "Grask", 0, 1, 0, 1, 0 },
        { "hp_res", "HP Res", 0.1f, 2, 0, 1, 0.7f },
        { "sat_tone", "Tone", 0, 1, 0, 1, 0.5f },
        { "sat_drive", "Saturation", 0, 1, 0, 1, 0 },
        { "width", "Width", 0, 1, 0, 1, 0.5f },
        { "mix", "Mix", 0, 1, 0, 1, 1 },
        { "output", "Output", 0, 2, 0, 1, 1 },
        { "wow_speed", "Wow speed", 0, 1, 0, 1, 0.5f },
        { "wow_flutter", "Wow+Flutter", 0, 1, 0, 1, 0 },
        { "flanger_rate", "Flanger Rate", 0.01f, 20, 0.001f, 0.8f, 0.5f },
        { "phaser_rate", "Phaser Rate", 0.01f, 20, 0.001f, 0.8f, 0.5f },
        { "delay_time_l", "Delay Time L", 0, 7, 0.001f, 1, 0 },
        { "delay_time_r", "Delay Time R", 0, 7, 0.001f, 1, 0 },
        { "delay_width", "Delay Width", 0, 1, 0, 1, 0.5f },
        { "tremolo_rate", "Tremolo Rate", 0, 10, 0.01f, 1, 5 },
        { "tremolo_shape", "Tremolo Shape", 0, 1, 0, 1, 0.5f },
        { "reverb_size", "Reverb Size", 0, 1, 0, 1, 0.5f },
        { "sat_lfo_rate", "Sat LFO Rate", 0, 16, 0.01f, 1, 8 },
        { "comb_lfo_rate", "Comb LFO Rate", 0, 16, 0.01f, 1, 8 },
        { "lpf_lfo_depth", "LPF LFO Depth", 0, 1, 0, 1, 0 },
        { "grask_lfo_phase", "Grask LFO Phase", 0, 1, 0, 1, 0 },
    };
    BCAP processor;
    for (const auto& c : cases)
    {
        auto* p = dynamic_cast<juce::AudioParameterFloat*> (&param (processor, c.id));
        ASSERT_NE (p, nullptr) << c.id;
        // Allowing up to 100 characters means the full name is compared.
        EXPECT_EQ (p->getName (100), c.name) << c.id;
        EXPECT_FLOAT_EQ (p->range.start, c.start) << c.id;
        EXPECT_FLOAT_EQ (p->range.end, c.end) << c.id;
        EXPECT_FLOAT_EQ (p->range.interval, c.interval) << c.id;
        EXPECT_FLOAT_EQ (p->range.skew, c.skew) << c.id;
        // The default is checked twice: converted back from the normalised default, and as the
        // current value of a newly built processor.
        EXPECT_FLOAT_EQ (p->convertFrom0to1 (static_cast<juce::AudioProcessorParameter*> (p)->getDefaultValue()), c.defaultValue) << c.id;
        EXPECT_FLOAT_EQ (p->get(), c.defaultValue) << c.id;
    }
}

TEST (ParameterLayout, logRangesMapExponentiallyAndClampOutsideValues)
{
    struct Case { const char* id; float p, value; };
    // The cut-offs are geometric: the midpoint is the geometric mean of the ends. hp_cut gives
    // sqrt(20 × 1200) ≈ 154.919, and lp_cut gives sqrt(20 × 20000) ≈ 632.456, which split_cut
    // matches at the midpoint.
    const Case cases[] {
        { "hp_cut", 0.0f, 20.0f }, { "hp_cut", 0.5f, 154.919f }, { "hp_cut", 1.0f, 1200.0f },
        { "lp_cut", 0.0f, 20.0f }, { "lp_cut", 0.5f, 632.456f }, { "lp_cut", 1.0f, 20000.0f },
        { "split_cut", 0.5f, 632.456f },
    };
    BCAP processor;
    for (const auto& c : cases)
    {
        auto& p = param (processor, c.id);
        EXPECT_NEAR (p.convertFrom0to1 (c.p), c.value, c.value * 1e-4f) << c.id;
        EXPECT_NEAR (p.convertTo0to1 (c.value), c.p, 1e-5f) << c.id;
    }
    auto& hp = param (processor, "hp_cut");
    // Values outside the range normalise to the nearer end instead of leaving 0 to 1.
    EXPECT_FLOAT_EQ (hp.convertTo0to1 (-5.0f), 0.0f);
    EXPECT_FLOAT_EQ (hp.convertTo0to1 (1.0e9f), 1.0f);
    // lp_cut defaults to the top of its range, 20000.
    EXPECT_FLOAT_EQ (dynamic_cast<juce::AudioParameterFloat&> (param (processor, "lp_cut")).get(), 20000.0f);
}

TEST (ParameterLayout, intAndBoolDefaults)
{
    BCAP processor;
    // Each slot's default from this table; the fifteen values use every number from 0 to 14
    // exactly once.
    const int defaultOrder[] { 2, 3, 10, 1, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 };
    for (int i = 0; i < 15; ++i)
    {
        auto* slot = dynamic_cast<juce::AudioParameterInt*> (&param (processor, ("slot" + juce::String (i)).toRawUTF8()));
        ASSERT_NE (slot, nullptr);
        EXPECT_EQ (slot->get(), defaultOrder[i]);
        EXPECT_EQ (slot->getName (100), "Slot " + juce::String (i));
        EXPECT_EQ (slot->getRange(), juce::Range<int> (0, 14));
    }

    struct IntCase { const char* id; int lo, hi; };
    // Integer choices all default to 0, whatever their top.
    for (auto c : { IntCase { "grask_algo", 0, 7 }, { "link", 0, 3 }, { "grask_lfo_edit", 0, 2 },
                    { "sat_lfo_mode", 0, 3 }, { "noise_lfo_shape", 0, 4 } })
    {
        auto* p = dynamic_cast<juce::AudioParameterInt*> (&param (processor, c.id));
        ASSERT_NE (p, nullptr) << c.id;
        EXPECT_EQ (p->getRange(), juce::Range<int> (c.lo, c.hi)) << c.id;
        EXPECT_EQ (p->get(), 0) << c.id;
    }

    // Exactly five switches are on by default, the five listed below; autogain is checked
    // separately as off.
    int onByDefault = 0;
    for (auto* p : processor.getParameters())
        if (auto* b = dynamic_cast<juce::AudioParameterBool*> (p))
            onByDefault += b->get() ? 1 : 0;
    EXPECT_EQ (onByDefault, 5);
    for (auto id : { "autogain_sat", "autogain_wavefold", "bypass_split", "anti_alias", "limiter" })
        EXPECT_TRUE (dynamic_cast<juce::AudioParameterBool&> (param (processor, id)).get()) << id;
    EXPECT_FALSE (dynamic_cast<juce::AudioParameterBool&> (param (processor, "autogain")).get());
    // Display names need not follow ids: bypass_grask's name adds Slew.
    EXPECT_EQ (param (processor, "bypass_grask").getName (100), "Bypass Grask/Slew");
}

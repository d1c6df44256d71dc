/*
 * Tests PatchRandomizer on a real processor. It checks which parameters mutation keeps, how far
 * and within what bounds the rest move, where a non-finite stored value restarts from, and how
 * randomizePatch chooses between loading a random file and mutating. Values are compared in
 * normalised form through helpers that read every ranged parameter. Each test seeds its own
 * juce::Random, so the results repeat from run to run.
 */
#include "engine/processor/BCAP.h"
#include "engine/processor/ParameterIds.h"
#include "ui/editor/PatchRandomizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace
{
using namespace PatchRandomizer;

// Callers must pass an ID the processor defines. A missing one is reported, but the reference is
// taken regardless.
juce::RangedAudioParameter& parameter (BCAP& processor, const char* id)
{
    auto* p = processor.apvts.getParameter (id);
    EXPECT_NE (p, nullptr) << id;
    return *p;
}

// Maps each ranged parameter's ID to its normalised value and leaves out parameters of any other
// type.
std::map<juce::String, float> normalisedValues (BCAP& processor)
{
    std::map<juce::String, float> values;
    for (auto* p : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
            values[ranged->getParameterID()] = ranged->getValue();
    return values;
}

// Comparing bits makes a NaN equal to itself and tells -0 from 0, which == would not.
bool sameBits (float a, float b)
{
    return std::memcmp (&a, &b, sizeof (float)) == 0;
}

TEST (PatchRandomizer, KeptParameters)
{
    const struct { const char* id; bool kept; } cases[] {
        { ParameterIds::output, true }, { ParameterIds::autogain, true }, { ParameterIds::limiter, true },
        { ParameterIds::oversample, true }, { ParameterIds::bypass, true }, { ParameterIds::bypassGrask, true },
        { ParameterIds::freeze, true }, { ParameterIds::slots[0], true }, { ParameterIds::slots[14], true },
        { ParameterIds::bypassReverb, false }, { ParameterIds::bypassWowChorus, false }, { ParameterIds::mix, false },
        { ParameterIds::autogainSat, false }, { ParameterIds::graskLfoRate, false }, { ParameterIds::link, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (isKeptByMutation (c.id), c.kept) << c.id;
}

// Every mutation: the kept parameters bit for bit, every other one finite, in 0..1 and within
// a quarter of its range (plus half a step where the parameter snaps), switches unchanged.
TEST (PatchRandomizer, MutationStaysWithinReach)
{
    BCAP processor;
    juce::Random random (20261216);
    // The kept parameters are moved off their defaults first, so a mutation that reset them would
    // fail the bit comparison.
    parameter (processor, ParameterIds::freeze).setValueNotifyingHost (1.0f);
    parameter (processor, ParameterIds::output).setValueNotifyingHost (0.3f);
    parameter (processor, ParameterIds::slots[3]).setValueNotifyingHost (parameter (processor, ParameterIds::slots[3]).convertTo0to1 (9.0f));

    int moved = 0, switchesAtAnEnd = 0;
    for (int round = 0; round < 20; ++round)
    {
        const auto before = normalisedValues (processor);
        mutateParameters (processor.apvts, random);
        const auto after = normalisedValues (processor);
        for (auto* p : processor.getParameters())
        {
            auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*p);
            const auto id = ranged.getParameterID();
            const float was = before.at (id), now = after.at (id);
            if (isKeptByMutation (id))
            {
                EXPECT_TRUE (sameBits (was, now)) << id;
                continue;
            }
            ASSERT_TRUE (std::isfinite (now)) << id;
            EXPECT_GE (now, 0.0f) << id;
            EXPECT_LE (now, 1.0f) << id;
            const int steps = ranged.getNumSteps();
            // One step of an n-step parameter spans 1/(n-1) of the range, and snapping can add up
            // to half of that. Five steps allow 0.5/4 = 0.125 extra, and two steps allow 0.5. One
            // step, or 100000 steps and more, allow nothing.
            const float halfStep = steps > 1 && steps < 100000 ? 0.5f / static_cast<float> (steps - 1) : 0.0f;
            EXPECT_LE (std::abs (now - was), mutationReach + halfStep + 1.0e-6f) << id;
            // A switch stores the moved value unsnapped; from exactly 0 or 1 a quarter never
            // crosses the middle, so its state holds.
            if (ranged.isBoolean() && (was == 0.0f || was == 1.0f))
            {
                EXPECT_EQ (now >= 0.5f, was >= 0.5f) << id;
                ++switchesAtAnEnd;
            }
            // Every changed value counts toward the totals checked after the rounds.
            moved += now != was ? 1 : 0;
        }
    }
    EXPECT_GT (moved, 1000);  // about 140 continuous parameters move in each of the 20 rounds
    EXPECT_GT (switchesAtAnEnd, 30);  // every switch of the first round, at least
}

TEST (PatchRandomizer, EndsNearItsStartClampedToTheRange)
{
    // The bounds are the start plus or minus a quarter, cut off at 0 and 1: 0.1 can reach 0 to
    // 0.35, and 0.9 can reach 0.65 to 1.
    const struct { float start, lowest, highest; } cases[] { { 0.1f, 0.0f, 0.35f }, { 0.9f, 0.65f, 1.0f } };
    for (const auto& c : cases)
    {
        BCAP processor;
        juce::Random random (7);
        auto& mix = parameter (processor, ParameterIds::mix);
        bool reachedEdge = false;
        for (int round = 0; round < 200; ++round)
        {
            // Mix is reset every round, so all 200 mutations start from the same value and sample
            // its spread.
            mix.setValueNotifyingHost (c.start);
            mutateParameters (processor.apvts, random);
            EXPECT_GE (mix.getValue(), c.lowest);
            EXPECT_LE (mix.getValue(), c.highest);
            EXPECT_LT (mix.getValue(), c.start + mutationReach);
            reachedEdge |= mix.getValue() == 0.0f || mix.getValue() == 1.0f;
        }
        EXPECT_TRUE (reachedEdge) << c.start;  // the clamp, not luck, kept it in range
    }
}

// A host that sends a value that is not a number leaves it in the plain value the processor
// reads (JUCE's Release build clamps nothing); the mutation starts from the default instead,
// not from the last good value.
TEST (PatchRandomizer, ANonFiniteValueMovesAroundTheDefault)
{
    for (const float notANumber : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        BCAP processor;
        juce::Random random (3);
        auto& mix = parameter (processor, ParameterIds::mix);
        mix.setValueNotifyingHost (0.1f);
        // The default must lie more than two reaches from 0.1. A result within reach of the
        // default then cannot also be within reach of 0.1.
        ASSERT_GT (std::abs (mix.getDefaultValue() - 0.1f), 2.0f * mutationReach);
        processor.apvts.getRawParameterValue (ParameterIds::mix)->store (notANumber);
        mutateParameters (processor.apvts, random);
        EXPECT_TRUE (std::isfinite (processor.apvts.getRawParameterValue (ParameterIds::mix)->load())) << notANumber;
        EXPECT_LE (std::abs (mix.getValue() - mix.getDefaultValue()), mutationReach) << notANumber;
    }
}

TEST (PatchRandomizer, RightClickMutatesLeftClickLoads)
{
    BCAP processor;
    juce::Random random (11);
    // The path is never opened because load only records the files it is given, so no patch needs
    // to exist.
    const std::vector<juce::File> oneFile { juce::File ("/patches/only.vorlash") };
    std::vector<juce::File> loaded;
    const auto load = [&loaded] (const juce::File& f) { loaded.push_back (f); };

    bool rightClick = false;
    // With no files and no right click, nothing is loaded or changed.
    EXPECT_EQ (randomizePatch (rightClick, {}, processor.apvts, random, load), Outcome::nothing);
    EXPECT_EQ (randomizePatch (rightClick, oneFile, processor.apvts, random, load), Outcome::loaded);
    EXPECT_EQ (randomizePatch (rightClick, oneFile, processor.apvts, random, load), Outcome::loaded);

    parameter (processor, ParameterIds::mix).setValueNotifyingHost (0.5f);
    const float mixBefore = parameter (processor, ParameterIds::mix).getValue();
    rightClick = true;
    // A right click mutates, clears the flag through its reference and loads nothing. The call
    // after it loads again.
    EXPECT_EQ (randomizePatch (rightClick, oneFile, processor.apvts, random, load), Outcome::mutated);
    EXPECT_FALSE (rightClick);
    EXPECT_NE (parameter (processor, ParameterIds::mix).getValue(), mixBefore);
    EXPECT_EQ (randomizePatch (rightClick, oneFile, processor.apvts, random, load), Outcome::loaded);

    // There are three loads: two before the mutation and one after it.
    ASSERT_EQ (loaded.size(), 3u);
    for (const auto& f : loaded)
        EXPECT_EQ (f, oneFile[0]);
}

TEST (PatchRandomizer, PicksEveryPatchUniformly)
{
    BCAP processor;
    juce::Random random (5);
    std::vector<juce::File> files;
    for (int i = 0; i < 4; ++i)
        files.emplace_back ("/patches/" + juce::String (i));
    std::map<juce::String, int> counts;
    bool rightClick = false;
    // Each of the 4 files expects 1000 of the 4000 picks. The binomial spread is about 27, so the
    // allowed 150 is roughly five and a half standard deviations.
    for (int i = 0; i < 4000; ++i)
        randomizePatch (rightClick, files, processor.apvts, random, [&counts] (const juce::File& f) { ++counts[f.getFileName()]; });
    ASSERT_EQ (counts.size(), 4u);
    for (const auto& [name, count] : counts)
        EXPECT_NEAR (count, 1000, 150) << name;
}
} // namespace

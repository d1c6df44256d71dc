/*
 * Tests of saving and restoring BCAP state as XML text. A round trip keeps every parameter and the
 * patch name, unusable input changes nothing, bad numbers are clamped or ignored, and a save after
 * any restore holds one entry for each parameter. The helpers save into a MemoryBlock, restore
 * from raw bytes, and read each parameter's raw value in getParameters order, so two processors
 * can be compared slot by slot.
 */
#include <gtest/gtest.h>

#include "engine/processor/BCAP.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace
{
juce::MemoryBlock saveState (BCAP& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    return block;
}

void restore (BCAP& p, const std::string& bytes)
{
    p.setStateInformation (bytes.data(), (int) bytes.size());
}

std::vector<float> allValues (BCAP& p)
{
    std::vector<float> values;
    for (auto* param : p.getParameters())
        values.push_back (p.apvts.getRawParameterValue (dynamic_cast<juce::AudioProcessorParameterWithID*> (param)->paramID)->load());
    return values;
}

void setNormalised (BCAP& p, const char* id, float value)
{
    // The value given here is normalised to 0..1, not a plain value.
    p.apvts.getParameter (id)->setValueNotifyingHost (value);
}

// Gives every parameter a value away from its default, so a restore that drops one shows.
void scrambleAll (BCAP& p, int seed)
{
    // Seeding the generator makes the same seed give the same values on every run.
    juce::Random random (seed);
    for (auto* param : p.getParameters())
        param->setValueNotifyingHost (random.nextFloat());
}
} // namespace

TEST (ProcessorState, roundTripRestoresEveryParameterAndThePatchName)
{
    BCAP source;
    scrambleAll (source, 7);
    // The name is built with fromUTF8, so the saved attribute must carry non-ASCII bytes
    // unchanged.
    source.patchName = juce::String::fromUTF8 ("Rusty Tin \xc3\xa9");
    const auto saved = saveState (source);

    const auto text = saved.toString();
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.substring (0, 60);
    auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "Parameters");
    EXPECT_EQ (xml->getStringAttribute ("patchName"), source.patchName);
    // The 163 children are checked as a fixed count.
    EXPECT_EQ (xml->getNumChildElements(), 163);

    BCAP target;
    target.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (allValues (target), allValues (source));
    EXPECT_EQ (target.patchName, source.patchName);
    // A successful restore leaves a DSP reset pending for the audio thread.
    EXPECT_TRUE (target.isDspResetPending());
    // Saving the restored processor reproduces the saved bytes exactly.
    EXPECT_EQ (saveState (target), saved);
}

TEST (ProcessorState, saveReplacesTheDestinationContent)
{
    BCAP p;
    // The block starts with four bytes of content, so a save that appended instead of replacing
    // would not begin with the XML header.
    juce::MemoryBlock block ("junk", 4);
    p.getStateInformation (block);
    EXPECT_TRUE (block.toString().startsWith ("<?xml"));
}

TEST (ProcessorState, unusableStatesChangeNothing)
{
    const char* cases[] {
        "",
        "not xml at all",
        "<Other patchName=\"x\"><PARAM id=\"mix\" value=\"0.1\"/></Other>",
        "<Parameters patchName=\"x\"><PARAM id=\"mix\" value=\"0.1\"",
        "\xff\xfe<Parameters>",
        // Malformed UTF-8 near the end once made JUCE's XML reader run past the text.
        "<parameters><PARAM id=\"lp_cut\" valrrrrrrameter\xff\xff",
        "<Parameters patchName=\"\xe2\x82\"><PARAM id=\"mix\" value=\"0.1\"/></Parameters>",
        "<Parameters patchName=\"\xc0\xaf\"/>",
        // Entity definitions would let a small file expand without bound.
        "<?xml version=\"1.0\"?><!DOCTYPE Parameters [<!ENTITY a \"<PARAM id='mix' value='0.1'/>\">]>"
        "<Parameters patchName=\"x\">&a;</Parameters>",
        // A processing instruction followed by text inside an element hangs JUCE's reader.
        "<Parameters><PARAM id=\"mix\" value=\"0.1\"/><?pi x?>\n/>R</Parameters>",
        "<?xml version=\"1.0\"",
    };
    for (auto text : cases)
    {
        BCAP p;
        scrambleAll (p, 3);
        p.patchName = "kept";
        const auto before = allValues (p);
        // restoreState reports failure, and values, name and reset flag all stay as they were,
        // even for inputs that fail partway through parsing.
        EXPECT_FALSE (p.restoreState (text, (int) std::strlen (text))) << text;
        EXPECT_EQ (allValues (p), before) << text;
        EXPECT_EQ (p.patchName, "kept") << text;
        EXPECT_FALSE (p.isDspResetPending()) << text;
    }
    BCAP p;
    // A null pointer with a nonzero size keeps the default name.
    p.setStateInformation (nullptr, 10);
    EXPECT_EQ (p.patchName, "UNTITLED PATCH");
}

TEST (ProcessorState, malformedValuesStayFiniteAndInRange)
{
    struct Case
    {
        const char* value;
        float expectedMix; // plain value of "mix" after the restore; -1 = keeps its current value
    };
    // Numbers out of range clamp to mix's ends, so "7" and "1e30" give 1 and "-3" gives 0. Text,
    // NaN, infinities, overflow, hex and empty strings keep the earlier 0.6.
    const Case cases[] {
        { "0.25", 0.25f }, { "abc", -1 }, { "nan", -1 }, { "NaN", -1 }, { "inf", -1 }, { "-inf", -1 },
        { "1e400", -1 }, { "", -1 }, { "7", 1.0f }, { "-3", 0.0f }, { "1e30", 1.0f }, { "0x10", -1 },
    };
    for (const auto& c : cases)
    {
        BCAP p;
        // Mix is set away from its default first, so a value that is kept can be told apart from a
        // reset.
        setNormalised (p, "mix", 0.6f);
        const auto text = juce::String ("<Parameters><PARAM id=\"mix\" value=\"") + c.value
                          + "\"/><PARAM id=\"hp_cut\" value=\"" + c.value + "\"/></Parameters>";
        restore (p, text.toStdString());
        auto* mix = p.apvts.getRawParameterValue ("mix");
        auto* hp = p.apvts.getRawParameterValue ("hp_cut");
        EXPECT_TRUE (std::isfinite (mix->load())) << c.value;
        EXPECT_TRUE (std::isfinite (hp->load())) << c.value;
        // Whatever the text, hp_cut lands inside its plain range of 20 to 1200.
        EXPECT_GE (hp->load(), 20.0f) << c.value;
        EXPECT_LE (hp->load(), 1200.0f) << c.value;
        EXPECT_FLOAT_EQ (mix->load(), c.expectedMix < 0 ? 0.6f : c.expectedMix) << c.value;
        EXPECT_EQ (p.patchName, "UNTITLED PATCH") << "no patchName attribute keeps the name";
    }
}

TEST (ProcessorState, textBeforeATerminatingNulIsTheState)
{
    BCAP p;
    const char text[] = "<Parameters patchName=\"nul\"><PARAM id=\"mix\" value=\"0.3\"/></Parameters>\0junk\xff";
    // sizeof counts the terminating nul and the junk after it, and only the text before the first
    // nul is read.
    p.setStateInformation (text, (int) sizeof (text));
    EXPECT_EQ (p.patchName, "nul");
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("mix")->load(), 0.3f);
}

TEST (ProcessorState, lowerCaseRootIsAcceptedAndSavedCanonically)
{
    BCAP p;
    // A lower-case root element is accepted on restore, but the save below always writes
    // "Parameters".
    restore (p, "<parameters patchName=\"Low\"><PARAM id=\"grask\" value=\"0.5\"/></parameters>");
    EXPECT_EQ (p.patchName, "Low");
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("grask")->load(), 0.5f);
    auto xml = juce::parseXML (saveState (p).toString());
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "Parameters");
}

TEST (ProcessorState, everySaveAfterAPartialRestoreHoldsEveryValue)
{
    // A patch or state that leaves parameters out, or gives one no value; then the user turns
    // every knob, those parameters' included.
    BCAP source;
    // noise has no value attribute, yet the restore still succeeds.
    const std::string partial = "<Parameters><PARAM id=\"grask\" value=\"0.3\"/><PARAM id=\"noise\"/></Parameters>";
    EXPECT_TRUE (source.restoreState (partial.data(), (int) partial.size()));
    scrambleAll (source, 11);
    const auto saved = saveState (source);

    const auto xml = juce::parseXML (saved.toString());
    ASSERT_NE (xml, nullptr);
    // Scrambling every knob after the partial restore must leave a save with all 163 entries, each
    // holding a value.
    EXPECT_EQ (xml->getNumChildElements(), 163);
    for (const auto* child : xml->getChildIterator())
        EXPECT_TRUE (child->hasAttribute ("value")) << child->getStringAttribute ("id");

    BCAP target;
    scrambleAll (target, 5);
    target.setStateInformation (saved.getData(), (int) saved.getSize());
    const auto expected = allValues (source), restored = allValues (target);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR (restored[i], expected[i], 1.0e-5f * std::max (1.0f, std::abs (expected[i])))
            << source.getParameters()[(int) i]->getName (40);
}

TEST (ProcessorState, missingChildrenTakeDefaultsAndUnknownOnesAreIgnored)
{
    BCAP p;
    // noise is moved away from its default so the restore's default for a missing child shows.
    setNormalised (p, "noise", 0.4f);
    // The unknown id, the PARAM with no id and the Junk element are skipped, and grask alone is
    // applied.
    restore (p, "<Parameters patchName=\"p\"><PARAM id=\"grask\" value=\"0.3\"/><PARAM id=\"nope\" value=\"1\"/>"
                "<PARAM value=\"1\"/><Junk/></Parameters>");
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("grask")->load(), 0.3f);
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("noise")->load(), 0.0f) << "a missing parameter takes its default";
    for (auto* param : p.getParameters())
        EXPECT_TRUE (std::isfinite (param->getValue()));
}

TEST (ProcessorState, aSaveAfterARestoreHoldsOneEntryPerParameterWithTheValueInUse)
{
    BCAP p;
    // mix appears twice, and the later 0.6 wins. The Junk element carrying grask's id is ignored,
    // so grask stays 0.3.
    restore (p, "<Parameters><PARAM id=\"mix\" value=\"1\"/><PARAM id=\"grask\" value=\"0.3\"/><PARAM id=\"nope\" value=\"1\"/>"
                "<PARAM id=\"mix\" value=\"0.6\"/><PARAM value=\"1\"/><Junk id=\"grask\" value=\"0.9\"/></Parameters>");
    const auto xml = juce::parseXML (saveState (p).toString());
    ASSERT_NE (xml, nullptr);
    std::map<juce::String, int> entries;
    for (const auto* child : xml->getChildIterator())
    {
        const auto id = child->getStringAttribute ("id");
        ++entries[id];
        EXPECT_EQ (child->getTagName(), "PARAM") << id;
        ASSERT_NE (p.apvts.getParameter (id), nullptr) << id;
        EXPECT_FLOAT_EQ ((float) child->getDoubleAttribute ("value"), p.apvts.getRawParameterValue (id)->load()) << id;
    }
    // The save has exactly one entry per parameter, none for the unknown id.
    EXPECT_EQ (entries.size(), (size_t) p.getParameters().size());
    for (const auto& [id, count] : entries)
        EXPECT_EQ (count, 1) << id;
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("mix")->load(), 0.6f);
    EXPECT_FLOAT_EQ (p.apvts.getRawParameterValue ("grask")->load(), 0.3f);
}

#pragma once

#include <gtest/gtest.h>

#include "engine/processor/BCAP.h"
#include "services/PatchLibrary.h"

// A processor and a library rooted in a scratch folder that disappears with the test.
struct PatchLibraryFixture : ::testing::Test
{
    PatchLibraryFixture() { root.createDirectory(); }
    ~PatchLibraryFixture() override { scratch.deleteRecursively(); }

    // A patch file with the given root tag and PARAM entries (id, value text).
    juce::File writePatch (const juce::String& relativePath,
                           std::initializer_list<std::pair<const char*, const char*>> values = {},
                           const juce::String& rootTag = "Parameters")
    {
        juce::String text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + rootTag + ">\n";
        for (const auto& [id, value] : values)
            text << "  <PARAM id=\"" << id << "\" value=\"" << value << "\"/>\n";
        text << "</" << rootTag << ">\n";
        return writeText (relativePath, text);
    }

    juce::File writeText (const juce::String& relativePath, const juce::String& text)
    {
        auto f = root.getChildFile (relativePath);
        f.getParentDirectory().createDirectory();
        EXPECT_TRUE (f.replaceWithText (text));
        return f;
    }

    float value (const char* id) const { return processor.apvts.getRawParameterValue (id)->load(); }

    void set (const char* id, float plainValue)
    {
        auto* param = processor.apvts.getParameter (id);
        ASSERT_NE (param, nullptr) << id;
        param->setValueNotifyingHost (param->convertTo0to1 (plainValue));
    }

    std::vector<float> allValues() const
    {
        std::vector<float> values;
        for (auto* p : processor.getParameters())
            values.push_back (processor.apvts.getRawParameterValue (dynamic_cast<juce::RangedAudioParameter*> (p)->paramID)->load());
        return values;
    }

    // Values pass through the parameters' normalised range on the way in, which may move
    // them by a rounding step.
    static void expectSameValues (const std::vector<float>& actual, const std::vector<float>& expected)
    {
        ASSERT_EQ (actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i)
            EXPECT_NEAR (actual[i], expected[i], 1e-5f * std::max (1.0f, std::abs (expected[i]))) << "parameter " << i;
    }

    // The files' paths relative to the root, joined by "|".
    juce::String relativePaths (const std::vector<juce::File>& files) const
    {
        juce::StringArray paths;
        for (const auto& f : files)
            paths.add (f.getRelativePathFrom (root));
        return paths.joinIntoString ("|");
    }

    juce::File scratch = juce::File::createTempFile ("patches");
    juce::File root = scratch.getChildFile ("Vorlash");
    BCAP processor;
    PatchLibrary library { processor, root };
};

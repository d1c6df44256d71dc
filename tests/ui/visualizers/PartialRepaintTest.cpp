#include "support/RepaintRecorder.h"
#include "ui/controls/ControlPainting.h"
#include "ui/controls/VUMeter.h"
#include "ui/visualizers/LfoFilterVisualizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

// What a change asks to repaint when only part of a component moved: nothing when the picture
// stays, part of it where it moved, and all of it when where it was drawn is no longer known.
namespace
{
constexpr int panelWidth = 256;
constexpr int panelHeight = 128;
constexpr int curvePoints = 64;

enum class Asks
{
    nothing,
    part,
    whole
};

std::vector<float> flatCurve() { return std::vector<float> (curvePoints, 0.5f); }

void give (LfoFilterVisualizer& panel, const std::vector<float>& curve) { panel.setCurve (0, curve.data(), curvePoints); }

// A panel showing a flat line, where it is drawn known.
std::unique_ptr<LfoFilterVisualizer> panelWithFlatLine()
{
    auto panel = std::make_unique<LfoFilterVisualizer>();
    panel->setShowFilterResponse (false);
    panel->setSize (panelWidth, panelHeight);
    panel->setVisible (true);
    give (*panel, flatCurve());
    auto moved = flatCurve();
    moved[1] = 0.6f;
    give (*panel, moved);
    give (*panel, flatCurve());
    return panel;
}
} // namespace

TEST (PartialRepaint, aMovedLineRepaintsWhereItMovedAndAllWhenThatIsNotKnown)
{
    const auto moveMiddlePoint = [] (LfoFilterVisualizer& p) {
        auto c = flatCurve();
        c[32] = 0.9f;
        give (p, c);
    };
    // Range curves at a quarter height, shown once the LFO has depth and moves the second target.
    const std::vector<float> lowRange (curvePoints, 0.25f), highRange (curvePoints, 0.3f);
    struct Case
    {
        const char* name;
        std::function<void (LfoFilterVisualizer&)> before, change;
        Asks asks;
    };
    const std::vector<Case> cases {
        { "the same line again", {}, [] (auto& p) { give (p, flatCurve()); }, Asks::nothing },
        { "one point moved", {}, moveMiddlePoint, Asks::part },
        { "its colour", {}, [] (auto& p) { p.setCurveColour (0, juce::Colours::red); }, Asks::part },
        { "a point moved after a resize", [] (auto& p) { p.setSize (panelWidth, panelHeight + 1); }, moveMiddlePoint, Asks::whole },
        { "a point moved while hidden, then shown", [&] (auto& p) { p.setVisible (false); moveMiddlePoint (p); p.setVisible (true); },
          [] (auto& p) { give (p, flatCurve()); }, Asks::whole },
        // Given while hidden by a zero depth, then shown by the depth: the curves must go from
        // where the depth drew them.
        { "range curves moved after the depth showed them",
          [&] (auto& p) { p.setLfoMode (1); p.setModulationCurves (lowRange, lowRange); p.setLfoDepth (0.5f); },
          [&] (auto& p) { p.setModulationCurves (highRange, highRange); }, Asks::whole },
    };
    for (const auto& c : cases)
    {
        auto panel = panelWithFlatLine();
        if (c.before)
            c.before (*panel);
        auto* areas = new RepaintRecorder (*panel);
        panel->setCachedComponentImage (areas);
        areas->region.clear();

        c.change (*panel);
        const auto bounds = areas->region.getBounds();
        switch (c.asks)
        {
            case Asks::nothing:
                EXPECT_TRUE (areas->region.isEmpty()) << c.name;
                break;
            case Asks::part:
                EXPECT_FALSE (areas->region.isEmpty()) << c.name;
                EXPECT_LT (bounds.getHeight(), panelHeight / 2) << c.name << ": only round the line";
                break;
            case Asks::whole:
                EXPECT_EQ (bounds, panel->getLocalBounds()) << c.name;
                break;
        }
    }

    // Where the point was and is now (x = 12 + 32 / 63 * 232, from half height up to 0.9),
    // and nowhere far from it.
    auto panel = panelWithFlatLine();
    auto* areas = new RepaintRecorder (*panel);
    panel->setCachedComponentImage (areas);
    areas->region.clear();
    moveMiddlePoint (*panel);
    EXPECT_TRUE (areas->region.containsRectangle ({ 129, 22, 2, 43 }));
    EXPECT_LT (areas->region.getBounds().getWidth(), panelWidth / 4);
}

TEST (PartialRepaint, theMeterRepaintsOnlyTheSegmentsWhoseLightChanged)
{
    VUMeter meter;
    meter.setSize (30, 130);
    meter.setVisible (true);
    meter.setLevels (0.5f, 0.5f);
    auto* areas = new RepaintRecorder (meter);
    meter.setCachedComponentImage (areas);
    areas->region.clear();

    meter.setLevels (0.51f, 0.49f);
    EXPECT_TRUE (areas->region.isEmpty()) << "the same segments lit";

    meter.setLevels (1.0f, 0.5f);
    const auto bounds = areas->region.getBounds();
    EXPECT_FALSE (areas->region.isEmpty());
    EXPECT_LE (bounds.getRight(), meter.getWidth() / 2 + 1) << "only the left column";
    EXPECT_LT (bounds.getHeight(), meter.getHeight() / 2) << "only the segments between the two levels";
    EXPECT_EQ (meter.levelLeft, 1.0f);
}

TEST (PartialRepaint, aPanelShowsTheCurvesItWasLastGivenAtItsSize)
{
    // Paths kept from one paint to the next are the curves as they now are.
    const auto wave = [] (float phase) {
        std::vector<float> v (curvePoints);
        for (size_t i = 0; i < v.size(); ++i)
            v[i] = 0.5f + 0.4f * std::sin (0.2f * static_cast<float> (i) + phase);
        return v;
    };
    const auto make = [&] (int height, float phase) {
        auto panel = std::make_unique<LfoFilterVisualizer>();
        panel->setShowFilterResponse (false);
        panel->setSize (panelWidth, height);
        panel->setLfoMode (1);
        panel->setLfoDepth (0.5f);
        give (*panel, wave (phase));
        panel->setModulationCurves (wave (phase + 1.0f), wave (phase + 2.0f));
        return panel;
    };
    struct Case
    {
        const char* name;
        std::function<void (LfoFilterVisualizer&)> change;
        int height;
        float phase;
    };
    const Case cases[] {
        { "new curves", [&] (auto& p) { give (p, wave (0.7f)); p.setModulationCurves (wave (1.7f), wave (2.7f)); }, panelHeight, 0.7f },
        { "a new size", [] (auto& p) { p.setSize (panelWidth, panelHeight + 40); }, panelHeight + 40, 0.0f },
    };
    for (const auto& c : cases)
    {
        auto panel = make (panelHeight, 0.0f);
        controltest::paint (*panel, juce::Colours::black);
        c.change (*panel);
        EXPECT_EQ (controltest::largestDifference (controltest::paint (*panel, juce::Colours::black),
                                                   controltest::paint (*make (c.height, c.phase), juce::Colours::black)),
                   0)
            << c.name;
    }
}

TEST (PartialRepaint, aFilterPanelShowsTheResponseOfTheValuesItWasLastGiven)
{
    // The still response under the moving one is kept between paints: each value it is drawn
    // from, changed after a paint, shows as a panel opened on that value shows it.
    struct Values
    {
        float cutoff = 1200.0f, resonance = 0.7f, depth = 0.5f;
        bool highPass = false;
        int mode = 0;
        juce::Colour colour = juce::Colours::orange;
    };
    const auto give = [] (LfoFilterVisualizer& panel, const Values& v) {
        panel.setCutoff (v.cutoff);
        panel.setResonance (v.resonance);
        panel.setHighPass (v.highPass);
        panel.setLfoDepth (v.depth);
        panel.setLfoMode (v.mode);
        panel.setResponseColour (v.colour);
    };
    const auto make = [&] (const Values& v) {
        auto panel = std::make_unique<LfoFilterVisualizer>();
        panel->setSize (panelWidth, panelHeight);
        give (*panel, v);
        return panel;
    };
    struct Case
    {
        const char* name;
        std::function<void (Values&)> change;
    };
    const Case cases[] {
        { "cut-off", [] (auto& v) { v.cutoff = 3100.0f; } },
        { "resonance", [] (auto& v) { v.resonance = 1.6f; } },
        { "high-pass", [] (auto& v) { v.highPass = true; } },
        { "LFO depth", [] (auto& v) { v.depth = 0.2f; } },
        { "LFO mode", [] (auto& v) { v.mode = 1; } },
        { "colour", [] (auto& v) { v.colour = juce::Colours::cyan; } },
    };
    for (const auto& c : cases)
    {
        const Values before;
        auto changed = before;
        c.change (changed);
        auto panel = make (before);
        controltest::paint (*panel, juce::Colours::black);
        give (*panel, changed);
        EXPECT_EQ (controltest::largestDifference (controltest::paint (*panel, juce::Colours::black),
                                                   controltest::paint (*make (changed), juce::Colours::black)),
                   0)
            << c.name;
    }
}

/*
 * Drives the LFO panels' pointer handling through a table of gestures, then checks the resulting
 * rate, depth, phase offset and shape. It also checks the order in which the change callbacks
 * fired. Three panel kinds are used: a plot panel (comb filter), a ring panel (reverb) and the
 * tremolo. makePanel builds each one, sized 228 x 137 under a 1280 x 960 layout so the pixel
 * constants below hold. Every case starts its panel from the same values, applies one press or
 * drag, and compares. Extra tests cover a tiny panel, the JUCE mouse handlers with hover tracking,
 * and cycling through every shape.
 */
#include "PanelMouseEvent.h"
#include "support/ScopedLayoutSize.h"
#include "ui/controls/Units.h"
#include "ui/visualizers/CombFilterVisualizer.h"
#include "ui/visualizers/ReverbVisualizer.h"
#include "ui/visualizers/TremoloVisualizer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

namespace
{
// 228 x 137 at the default layout: the rate span is 200 px from x = 14; vh (1) = 9.6, so the
// plot panels' depth runs 90 px down from y = 23.6 and the ring panels' 92.65 px from y = 14.
constexpr int panelWidth = 228;
constexpr int panelHeight = 137;
constexpr float plotDepthTop = 23.6f;
constexpr float plotDepthSpan = 90.0f;
constexpr float ringDepthTop = 14.0f;
constexpr float ringDepthSpan = 92.65f;

// Kind picks the panel class, Mode picks phase or shape editing, and Gesture picks pointerPressed
// or pointerDragged.
enum class Kind { plot, ring, tremolo };
enum class Mode { normal, phase, shape };
enum class Gesture { press, drag };

// In normal mode, shift and the right button each turn a gesture into a depth-only edit, as the
// table's "D" rows expect.
const juce::ModifierKeys none;
const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier);
const juce::ModifierKeys rightButton (juce::ModifierKeys::rightButtonModifier);

struct GestureCase
{
    const char* name;
    Kind kind;
    Mode mode;
    bool free;
    Gesture gesture;
    float x, y;
    juce::ModifierKeys mods;
    float rate, depth, offset;
    int shape;
    std::string fired; // R rate, D depth, P phase offset, S shape, in firing order
};

// Failure messages and test listings name the case, not its bytes.
void PrintTo (const GestureCase& c, std::ostream* os) { *os << c.name; }

// Every panel starts at rate 8 (tremolo 5), depth 0.3, offset 0.2, shape 4.
const GestureCase gestureCases[] {
    { "left margin is step 0, top of plot is depth 0", Kind::plot, Mode::normal, false, Gesture::press, 14.0f, plotDepthTop, none, 0.0f, 0.0f, 0.2f, 4, "RD" },
    { "right margin is step 16, plot bottom is depth 1", Kind::plot, Mode::normal, false, Gesture::press, 214.0f, plotDepthTop + plotDepthSpan, none, 16.0f, 1.0f, 0.2f, 4, "RD" },
    { "beyond the margins clamps", Kind::plot, Mode::normal, false, Gesture::press, -50.0f, -10.0f, none, 0.0f, 0.0f, 0.2f, 4, "RD" },
    { "beyond the far margins clamps", Kind::plot, Mode::normal, false, Gesture::press, 500.0f, 500.0f, none, 16.0f, 1.0f, 0.2f, 4, "RD" },
    { "a locked rate truncates", Kind::plot, Mode::normal, false, Gesture::press, 14.0f + 200.0f * 15.9f / 16.0f, plotDepthTop + 45.0f, none, 15.0f, 0.5f, 0.2f, 4, "RD" },
    { "a free rate keeps the fraction", Kind::plot, Mode::normal, true, Gesture::press, 14.0f + 200.0f * 15.9f / 16.0f, plotDepthTop + 45.0f, none, 15.9f, 0.5f, 0.2f, 4, "RD" },
    { "a drag takes the absolute position", Kind::plot, Mode::normal, false, Gesture::drag, 114.0f, plotDepthTop + 9.0f, none, 8.0f, 0.1f, 0.2f, 4, "RD" },
    { "shift edits the depth only", Kind::plot, Mode::normal, false, Gesture::drag, 14.0f, plotDepthTop + 72.0f, shift, 8.0f, 0.8f, 0.2f, 4, "D" },
    { "the right button edits the depth only", Kind::plot, Mode::normal, false, Gesture::press, 214.0f, plotDepthTop + 18.0f, rightButton, 8.0f, 0.2f, 0.2f, 4, "D" },
    { "phase edit sets the offset from x", Kind::plot, Mode::phase, false, Gesture::press, 164.0f, 0.0f, none, 8.0f, 0.3f, 0.75f, 4, "P" },
    { "phase edit clamps the offset", Kind::plot, Mode::phase, false, Gesture::drag, -30.0f, 200.0f, none, 8.0f, 0.3f, 0.0f, 4, "P" },
    { "phase edit ignores a depth-only gesture", Kind::plot, Mode::phase, false, Gesture::drag, 164.0f, 50.0f, shift, 8.0f, 0.3f, 0.2f, 4, "" },
    { "shape edit cycles on a press", Kind::plot, Mode::shape, false, Gesture::press, 10.0f, 10.0f, none, 8.0f, 0.3f, 0.2f, 0, "S" },
    { "shape edit cycles with modifiers too", Kind::plot, Mode::shape, false, Gesture::press, 10.0f, 10.0f, shift, 8.0f, 0.3f, 0.2f, 0, "S" },
    { "shape edit ignores a drag", Kind::plot, Mode::shape, false, Gesture::drag, 10.0f, 10.0f, none, 8.0f, 0.3f, 0.2f, 4, "" },
    { "ring panels take depth from the margin band", Kind::ring, Mode::normal, false, Gesture::press, 64.0f, ringDepthTop + 0.5f * ringDepthSpan, none, 4.0f, 0.5f, 0.2f, 4, "RD" },
    { "ring panels clamp the depth at the band's end", Kind::ring, Mode::normal, false, Gesture::press, 64.0f, ringDepthTop + ringDepthSpan + 1.0f, none, 4.0f, 1.0f, 0.2f, 4, "RD" },
    { "ring panels cycle the shape", Kind::ring, Mode::shape, false, Gesture::press, 64.0f, 64.0f, none, 8.0f, 0.3f, 0.2f, 0, "S" },
    // The tremolo's markers sit inside the same 14 px margins, so the pointer uses them too.
    { "tremolo's first marker is step 0", Kind::tremolo, Mode::normal, false, Gesture::press, 14.0f, plotDepthTop, none, 0.0f, 0.0f, 0.2f, 4, "RD" },
    { "tremolo's last marker is step 10", Kind::tremolo, Mode::normal, false, Gesture::press, 214.0f, plotDepthTop, none, 10.0f, 0.0f, 0.2f, 4, "RD" },
    { "tremolo halves go to even", Kind::tremolo, Mode::normal, false, Gesture::press, 14.0f + 0.45f * 200.0f, plotDepthTop, none, 4.0f, 0.0f, 0.2f, 4, "RD" },
    { "tremolo rounds to the nearest step", Kind::tremolo, Mode::normal, false, Gesture::press, 14.0f + 0.57f * 200.0f, plotDepthTop + 45.0f, none, 6.0f, 0.5f, 0.2f, 4, "RD" },
    { "tremolo free keeps the fraction", Kind::tremolo, Mode::normal, true, Gesture::press, 14.0f + 0.45f * 200.0f, plotDepthTop, none, 4.5f, 0.0f, 0.2f, 4, "RD" },
    { "tremolo clamps to step 10", Kind::tremolo, Mode::normal, false, Gesture::drag, 400.0f, plotDepthTop, none, 10.0f, 0.0f, 0.2f, 4, "RD" },
    { "tremolo phase edit from x between the margins", Kind::tremolo, Mode::phase, false, Gesture::press, 14.0f + 0.25f * 200.0f, 0.0f, none, 5.0f, 0.3f, 0.25f, 4, "P" },
};

// Each kind maps to one panel class. Plot breaks out of the switch and falls through to the comb
// filter, so the function always returns a panel.
std::unique_ptr<LfoPanel> makePanel (Kind kind)
{
    switch (kind)
    {
        case Kind::ring: return std::make_unique<ReverbVisualizer>();
        case Kind::tremolo: return std::make_unique<TremoloVisualizer>();
        case Kind::plot: break;
    }
    return std::make_unique<CombFilterVisualizer>();
}

// The fixture's member fixes the layout size before each test body builds and sizes its panel.
class LfoPanelGesture : public ::testing::TestWithParam<GestureCase>
{
protected:
    const controltest::ScopedLayoutSize layout { 1280, 960 };
};

TEST_P (LfoPanelGesture, SetsValuesAndFiresCallbacks)
{
    const auto& c = GetParam();
    auto panel = makePanel (c.kind);
    // The panel is sized before any gesture, because pointer positions are mapped against its
    // size.
    panel->setSize (panelWidth, panelHeight);
    panel->setLfoFree (c.free);
    // The tremolo starts at rate 5 and the other panels at 8. These setters fire nothing that gets
    // counted, because the callbacks are assigned only afterwards.
    panel->setLfoRate (c.kind == Kind::tremolo ? 5.0f : 8.0f);
    panel->setLfoDepth (0.3f);
    panel->setLfoPhaseOffset (0.2f);
    panel->setLfoShape (4);
    panel->setPhaseEditMode (c.mode == Mode::phase);
    panel->setShapeEditMode (c.mode == Mode::shape);

    std::string fired;
    // Each callback appends its letter and checks that the panel's getter already returns the
    // value passed in.
    panel->onLfoRateChange = [&] (float v) { fired += 'R'; EXPECT_FLOAT_EQ (v, panel->getLfoRate()); };
    panel->onLfoDepthChange = [&] (float v) { fired += 'D'; EXPECT_FLOAT_EQ (v, panel->getLfoDepth()); };
    panel->onLfoPhaseOffsetChange = [&] (float v) { fired += 'P'; EXPECT_FLOAT_EQ (v, panel->getLfoPhaseOffset()); };
    panel->onLfoShapeChange = [&] (int v) { fired += 'S'; EXPECT_EQ (v, panel->getLfoShape()); };

    if (c.gesture == Gesture::press)
        panel->pointerPressed ({ c.x, c.y }, c.mods);
    else
        panel->pointerDragged ({ c.x, c.y }, c.mods);

    // The exact string checks both which callbacks fired and their order. An empty string means
    // the gesture was ignored.
    EXPECT_EQ (fired, c.fired);
    EXPECT_NEAR (panel->getLfoRate(), c.rate, 1.0e-4f);
    EXPECT_NEAR (panel->getLfoDepth(), c.depth, 1.0e-4f);
    EXPECT_NEAR (panel->getLfoPhaseOffset(), c.offset, 1.0e-4f);
    EXPECT_EQ (panel->getLfoShape(), c.shape);
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_'.
// The cast to unsigned char keeps isalnum defined for bytes above 127.
INSTANTIATE_TEST_SUITE_P (Table, LfoPanelGesture, ::testing::ValuesIn (gestureCases),
                          [] (const auto& testInfo) {
                              std::string name;
                              for (const char* p = testInfo.param.name; *p != 0; ++p)
                                  name += std::isalnum (static_cast<unsigned char> (*p)) ? *p : '_';
                              return name;
                          });

// No callbacks are assigned, so the press must skip the empty ones. On a one-pixel span the mapped
// rate and depth must still be finite.
TEST (LfoPanelGestureExtras, EmptyCallbacksAreSkippedAndATinyPanelStaysFinite)
{
    const controltest::ScopedLayoutSize layout (1280, 960);
    CombFilterVisualizer panel;
    panel.setSize (1, 1);
    panel.pointerPressed ({ 0.5f, 0.5f }, none);
    EXPECT_TRUE (std::isfinite (panel.getLfoRate()));
    EXPECT_TRUE (std::isfinite (panel.getLfoDepth()));
}

TEST (LfoPanelGestureExtras, MouseHandlersReadTheModifiersAndTrackHovering)
{
    const controltest::ScopedLayoutSize layout (1280, 960);
    ReverbVisualizer panel;
    panel.setSize (panelWidth, panelHeight);
    std::string fired;
    panel.onLfoRateChange = [&] (float) { fired += 'R'; };
    panel.onLfoDepthChange = [&] (float) { fired += 'D'; };

    // mouseEventAt builds a JUCE mouse event at the given point on the panel, with the given
    // modifiers.
    panel.mouseEnter (mouseEventAt (panel, { 10.0f, 10.0f }));
    EXPECT_TRUE (panel.isHovered());
    // A shift press at the band top and a right-button drag to its end each edit depth only. That
    // gives "DD", leaves the rate at 8, and ends at depth 1.
    panel.mouseDown (mouseEventAt (panel, { 214.0f, ringDepthTop }, shift));
    panel.mouseDrag (mouseEventAt (panel, { 214.0f, ringDepthTop + ringDepthSpan }, rightButton));
    EXPECT_EQ (fired, "DD");
    EXPECT_FLOAT_EQ (panel.getLfoRate(), 8.0f);
    EXPECT_FLOAT_EQ (panel.getLfoDepth(), 1.0f);
    // A plain press at the right margin edits both values, rate first. The rate becomes step 16.
    panel.mouseDown (mouseEventAt (panel, { 214.0f, ringDepthTop }));
    EXPECT_EQ (fired, "DDRD");
    EXPECT_FLOAT_EQ (panel.getLfoRate(), 16.0f);
    panel.mouseExit (mouseEventAt (panel, { -1.0f, -1.0f }));
    EXPECT_FALSE (panel.isHovered());
}

// No size or layout is needed, since a shape-edit press ignores its position. Each press moves to
// the next of five shapes, and the fifth wraps back to 0.
TEST (LfoPanelGestureExtras, ShapeEditCyclesThroughAllFiveShapes)
{
    CombFilterVisualizer panel;
    panel.setShapeEditMode (true);
    std::vector<int> shapes;
    panel.onLfoShapeChange = [&] (int s) { shapes.push_back (s); };
    for (int i = 0; i < 5; ++i)
        panel.pointerPressed ({}, none);
    EXPECT_EQ (shapes, (std::vector<int> { 1, 2, 3, 4, 0 }));
}
} // namespace

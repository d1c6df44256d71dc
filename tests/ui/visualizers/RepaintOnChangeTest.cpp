#include "RepaintCounter.h"
#include "ui/visualizers/CombFilterVisualizer.h"
#include "ui/visualizers/FlangerVisualizer.h"
#include "ui/visualizers/LfoFilterVisualizer.h"
#include "ui/visualizers/PhaserVisualizer.h"
#include "ui/visualizers/ReverbVisualizer.h"
#include "ui/visualizers/StereoVisualizerComponent.h"
#include "ui/visualizers/TremoloVisualizer.h"
#include "ui/visualizers/VisualizerComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// The editor's refresh calls every setter on every tick: a value given again must not
// repaint, a new one must.
struct SetterCase
{
    const char* name;
    std::function<void (juce::Component&, float)> set;
};

template <typename Panel>
SetterCase on (const char* name, void (Panel::*setter) (float))
{
    return { name, [setter] (juce::Component& c, float v) { (static_cast<Panel&> (c).*setter) (v); } };
}

TEST (RepaintOnChange, SettersRepaintOnlyWhenTheValueChanges)
{
    struct Case
    {
        std::function<std::unique_ptr<juce::Component>()> make;
        SetterCase setter;
    };
    const float curve[] { 0.2f, 0.4f, 0.6f };
    const std::vector<Case> cases {
        { [] { return std::make_unique<CombFilterVisualizer>(); }, on<LfoPanel> ("lfo depth", &LfoPanel::setLfoDepth) },
        // A rising saw: the sine's phases 0.3 and 0.7 move the response to the same place.
        { [] { auto p = std::make_unique<LfoFilterVisualizer>(); p->setLfoDepth (0.5f); p->setLfoShape (1); return p; },
          on<LfoPanel> ("lfo phase", &LfoPanel::setLfoPhase) },
        { [] { return std::make_unique<CombFilterVisualizer>(); }, on<LfoPanel> ("lfo rate", &LfoPanel::setLfoRate) },
        { [] { return std::make_unique<CombFilterVisualizer>(); }, on<CombFilterVisualizer> ("feedback", &CombFilterVisualizer::setFeedback) },
        { [] { return std::make_unique<FlangerVisualizer>(); }, on<SweepPanel> ("depth", &SweepPanel::setDepth) },
        { [] { return std::make_unique<ReverbVisualizer>(); }, on<ReverbVisualizer> ("mix", &ReverbVisualizer::setMix) },
        { [] { return std::make_unique<LfoFilterVisualizer>(); }, on<LfoFilterVisualizer> ("cutoff", &LfoFilterVisualizer::setCutoff) },
        { [] { return std::make_unique<StereoVisualizerComponent>(); },
          { "width", [] (juce::Component& c, float v) { static_cast<StereoVisualizerComponent&> (c).setWidthAndNoise (v, 0.0f); } } },
        { [] { return std::make_unique<LfoFilterVisualizer>(); },
          { "curve", [&curve] (juce::Component& c, float v) { static_cast<LfoFilterVisualizer&> (c).setCurve (0, curve, v > 0.5f ? 3 : 2); } } },
        { [] { return std::make_unique<VisualizerComponent>(); },
          { "scope curve", [&curve] (juce::Component& c, float v) { static_cast<VisualizerComponent&> (c).setCurve (1, curve, v > 0.5f ? 3 : 2); } } },
    };
    for (const auto& c : cases)
    {
        auto component = c.make();
        component->setSize (100, 60);
        component->setVisible (true);
        int repaints = 0;
        c.setter.set (*component, 0.3f);
        component->setCachedComponentImage (new RepaintCounter (repaints));
        repaints = 0;
        c.setter.set (*component, 0.3f);
        EXPECT_EQ (repaints, 0) << c.setter.name << " given again";
        c.setter.set (*component, 0.7f);
        EXPECT_GT (repaints, 0) << c.setter.name << " changed";
    }
}

// The refresh moves every LFO's phase on every tick: only a panel whose picture follows the
// phase repaints for it, the filter and comb responses while the LFO moves them.
TEST (RepaintOnChange, ThePhaseRepaintsOnlyWhereItShows)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<LfoPanel>()> make;
        bool repaints;
    };
    const auto filter = [] (float depth, int mode, bool response) {
        return [=] {
            auto p = std::make_unique<LfoFilterVisualizer>();
            p->setLfoDepth (depth);
            p->setLfoMode (mode);
            p->setShowFilterResponse (response);
            return std::unique_ptr<LfoPanel> (std::move (p));
        };
    };
    const std::vector<Case> cases {
        { "filter response moved by the LFO", filter (0.5f, 2, true), true },
        { "filter response, LFO at no depth", filter (0.0f, 2, true), false },
        { "filter response, LFO moving neither target", filter (0.5f, 3, true), false },
        { "free curves only", filter (0.5f, 2, false), false },
        { "comb moved by the LFO", [] { auto p = std::make_unique<CombFilterVisualizer>(); p->setLfoDepth (0.5f); return std::unique_ptr<LfoPanel> (std::move (p)); }, true },
        { "comb, LFO at no depth", [] { return std::unique_ptr<LfoPanel> (std::make_unique<CombFilterVisualizer>()); }, false },
        { "reverb", [] { auto p = std::make_unique<ReverbVisualizer>(); p->setLfoDepth (0.5f); return std::unique_ptr<LfoPanel> (std::move (p)); }, false },
    };
    for (const auto& c : cases)
    {
        auto panel = c.make();
        panel->setSize (100, 60);
        panel->setVisible (true);
        int repaints = 0;
        panel->setCachedComponentImage (new RepaintCounter (repaints));
        repaints = 0;
        panel->setLfoPhase (0.4f);
        EXPECT_EQ (repaints > 0, c.repaints) << c.name;
    }
}

// Only the edit overlays pulse: the refresh moves the pulse on every tick, which repaints a
// panel only while one of them shows.
TEST (RepaintOnChange, ThePulseRepaintsOnlyWhileEditing)
{
    CombFilterVisualizer panel;
    panel.setSize (100, 60);
    panel.setVisible (true);
    int repaints = 0;
    panel.setCachedComponentImage (new RepaintCounter (repaints));
    repaints = 0;
    panel.setPulsePhase (0.3f);
    EXPECT_EQ (repaints, 0);
    panel.setShapeEditMode (true);
    repaints = 0;
    panel.setPulsePhase (0.6f);
    EXPECT_GT (repaints, 0);
}

// Spikes that show shimmer with time, so the stereo panel repaints at every refresh while
// its noise is up; the tremolo history repaints only when points arrive.
TEST (RepaintOnChange, MovingPicturesStillRepaint)
{
    StereoVisualizerComponent stereo;
    stereo.setVisible (true);
    int repaints = 0;
    stereo.setWidthAndNoise (0.3f, 0.5f);
    stereo.setCachedComponentImage (new RepaintCounter (repaints));
    repaints = 0;
    stereo.setWidthAndNoise (0.3f, 0.5f);
    EXPECT_GT (repaints, 0);

    TremoloVisualizer tremolo;
    tremolo.setVisible (true);
    tremolo.setCachedComponentImage (new RepaintCounter (repaints));
    repaints = 0;
    tremolo.pushLfoPhase (0.1f, 1.0);
    EXPECT_EQ (repaints, 0) << "the first push only records";
    tremolo.pushLfoPhase (0.2f, 1.1);
    EXPECT_GT (repaints, 0);
}

// The 40 Hz timers repaint only when their own animation moved the picture.
TEST (RepaintOnChange, AnimationTimersRepaintOnlyWhatMoves)
{
    CombFilterVisualizer comb;
    comb.setLfoDepth (0.8f);
    EXPECT_FALSE (comb.advance (0.025)) << "the comb moves only through its setters";

    FlangerVisualizer flanger;
    EXPECT_FALSE (flanger.advance (0.025)) << "flat traces at no depth";
    flanger.setDepth (0.5f);
    EXPECT_TRUE (flanger.advance (0.025));

    PhaserVisualizer phaser;
    EXPECT_TRUE (phaser.advance (0.025)) << "the ring spins at any depth";

    // A panel hidden by its view animates nothing, nor one that never moves on its own.
    EXPECT_FALSE (phaser.isAnimating());
    phaser.setVisible (true);
    EXPECT_TRUE (phaser.isAnimating());
    phaser.setVisible (false);
    EXPECT_FALSE (phaser.isAnimating());
    comb.setVisible (true);
    EXPECT_FALSE (comb.isAnimating());
}
} // namespace

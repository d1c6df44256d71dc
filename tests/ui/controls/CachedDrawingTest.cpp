#include <gtest/gtest.h>

#include "ControlPainting.h"
#include "ui/controls/CaptionLabel.h"
#include "ui/controls/KeptWithComponent.h"
#include "ui/controls/QmButtonLookAndFeels.h"
#include "ui/visualizers/BackdropLayer.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace
{
const juce::Colour under (30, 60, 90);

void style (juce::Label& label)
{
    label.setText ("HP CUT", juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setJustificationType (juce::Justification::centred);
    label.setFont (juce::Font (14.0f, juce::Font::bold));
    label.setBounds (0, 0, 80, 24);
}

// The default look, counting how often it draws each label: a caption painted from its picture
// is drawn by the look once per change, however often it is painted.
struct CountingLook : juce::LookAndFeel_V4
{
    void drawLabel (juce::Graphics& g, juce::Label& label) override
    {
        ++draws[&label];
        juce::LookAndFeel_V4::drawLabel (g, label);
    }
    std::map<const juce::Label*, int> draws;
};
} // namespace

// A caption painted from its picture shows what a plain label shows, also after each thing the
// picture depends on changes since it was painted.
TEST (CachedDrawing, aCaptionFromItsPictureIsThePlainLabelAfterEveryChange)
{
    struct Case
    {
        const char* what;
        std::function<void (juce::Label&)> change;
    };
    const std::vector<Case> cases {
        { "nothing", [] (juce::Label&) {} },
        { "text", [] (juce::Label& l) { l.setText ("LP RES", juce::dontSendNotification); } },
        { "colour", [] (juce::Label& l) { l.setColour (juce::Label::textColourId, juce::Colour (0xc0ff8040)); } },
        { "size", [] (juce::Label& l) { l.setSize (120, 40); } },
        { "font", [] (juce::Label& l) { l.setFont (juce::Font (28.0f, juce::Font::bold)); } },
        { "placement", [] (juce::Label& l) { l.setJustificationType (juce::Justification::bottomLeft); } },
        { "enabled", [] (juce::Label& l) { l.setEnabled (false); } },
        { "background", [] (juce::Label& l) { l.setColour (juce::Label::backgroundColourId, juce::Colours::red); } },
    };
    CountingLook look;
    for (const auto& c : cases)
    {
        look.draws.clear();
        juce::Label plain;
        CaptionLabel caption;
        for (auto* label : std::initializer_list<juce::Label*> { &plain, &caption })
        {
            label->setLookAndFeel (&look);
            style (*label);
        }
        (void) controltest::paint (caption, under);
        (void) controltest::paint (caption, under);
        EXPECT_EQ (look.draws[&caption], 1) << c.what << ": painted again from the picture";
        c.change (plain);
        c.change (caption);
        const auto expected = controltest::paint (plain, under);
        EXPECT_EQ (controltest::largestDifference (controltest::paint (caption, under), expected), 0) << c.what;
        EXPECT_EQ (look.draws[&caption], std::string (c.what) == "nothing" ? 1 : 2) << c.what;
        for (auto* label : std::initializer_list<juce::Label*> { &plain, &caption })
            label->setLookAndFeel (nullptr);
    }
}

// A panel's still layer is the plate painted directly, and a new key paints it again.
TEST (CachedDrawing, aBackdropIsItsPlatePaintedDirectlyUntilItsKeyChanges)
{
    const auto plate = [] (juce::Colour fill) {
        return [fill] (juce::Graphics& g) {
            g.fillAll (fill);
            g.setColour (juce::Colours::white.withAlpha (0.6f));
            g.drawEllipse (3.5f, 2.5f, 40.3f, 17.1f, 1.7f);
        };
    };
    const juce::Rectangle<int> area (5, 7, 50, 24);
    BackdropLayer layer;
    struct Case
    {
        const char* key;
        juce::Colour fill;
        int platesPainted;
    };
    int painted = 0;
    for (const auto& c : { Case { "dark", juce::Colour (20, 20, 30), 1 }, Case { "dark", juce::Colour (20, 20, 30), 1 },
                           Case { "light", juce::Colour (200, 180, 30), 2 } })
    {
        juce::Image direct (juce::Image::ARGB, 64, 40, true), cached (juce::Image::ARGB, 64, 40, true);
        {
            juce::Graphics g (direct);
            g.reduceClipRegion (area);
            plate (c.fill) (g);
        }
        {
            juce::Graphics g (cached);
            layer.draw (g, area, c.key, [&] (juce::Graphics& layerGraphics) {
                ++painted;
                plate (c.fill) (layerGraphics);
            });
        }
        EXPECT_EQ (controltest::largestDifference (cached, direct), 0) << c.key;
        EXPECT_EQ (painted, c.platesPainted) << c.key << ": a key seen before is copied, not painted";
        EXPECT_EQ (cached.getPixelAt (area.getX(), area.getY()).getAlpha(), 0xff) << c.key;
    }
}

// A button's cached faces live and die with the button: a look-and-feel shared by buttons
// that come and go keeps nothing of a deleted one.
TEST (CachedDrawing, aButtonsFacesGoWithTheButton)
{
    static int alive = 0;
    struct Counted
    {
        Counted() { ++alive; }
        ~Counted() { --alive; }
        int uses = 0;
    };
    {
        juce::TextButton button ("LOAD");
        ++keptWith<Counted> (button, "faces").uses;
        ++keptWith<Counted> (button, "faces").uses;
        EXPECT_EQ (keptWith<Counted> (button, "faces").uses, 2) << "one state per button and key";
        EXPECT_EQ (alive, 1);
    }
    EXPECT_EQ (alive, 0);

    // Each look keeps its own faces of a button: one given another look starts afresh.
    QmButton::BorderedLookAndFeel bordered;
    QmButton::RoundedLookAndFeel rounded;
    juce::Image target (juce::Image::ARGB, 80, 30, true);
    juce::TextButton button ("SAVE");
    button.setBounds (0, 0, 80, 30);
    int looks = 0;
    for (auto* look : std::initializer_list<juce::LookAndFeel*> { &bordered, &rounded, &bordered })
    {
        button.setLookAndFeel (look);
        juce::Graphics g (target);
        button.paintEntireComponent (g, false);
        looks = std::max (looks, button.getProperties().size());
    }
    button.setLookAndFeel (nullptr);
    EXPECT_EQ (looks, 2);
}

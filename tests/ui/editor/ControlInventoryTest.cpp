/*
 * Checks the editor's controls against the RequiredControls tables. Each knob, bar and toggle must
 * follow its parameter in both directions, and texts, tooltips, colours and fonts must match.
 * Every child component must be reachable by its member name through findControl and the registry.
 * The Inventory fixture owns an EditorFixture and binds a reference to its editor. Its helpers
 * look a control up by name and dynamic_cast it to the expected kind, returning null when it is
 * missing so the caller can skip it. checkSlider and checkButton drive the parameter first and
 * then the control, so both directions are checked on the same control.
 */
#include "ui/editor/ControlInventory.h"
#include "ui/editor/EditorFixture.h"
#include "ui/editor/RequiredControls.h"

#include "engine/processor/ParameterIds.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Units.h"
#include "ui/editor/EditorLayout.h"

#include <map>
#include <set>

namespace
{
using namespace ControlInventory;

// Two normalised values far apart: a control that follows another parameter cannot match both.
constexpr float lowValue = 0.2f, highValue = 0.8f;

class Inventory : public ::testing::Test
{
protected:
    // Looks the id up in the fixture processor's value tree state and streams the id into any
    // failure message, so the missing parameter is named in the output.
    juce::RangedAudioParameter& parameter (const char* id)
    {
        auto* p = fixture.processor.apvts.getParameter (id);
        EXPECT_NE (p, nullptr) << id;
        return *p;
    }

    // The editor's control of that member name, or a failure.
    template <typename Control>
    Control* control (const char* name)
    {
        // The cast yields null both when no control has that name and when the named control is
        // another class, so one check reports either case; callers return or continue when they
        // get null.
        auto* found = dynamic_cast<Control*> (editor.findControl (name));
        EXPECT_NE (found, nullptr) << name << " is missing or of another kind";
        return found;
    }

    // Allows an absolute error of 1e-4 near zero, growing with the value's size: for 5000 the
    // tolerance is 1e-4 × 5001 ≈ 0.5.
    static double tolerance (double value) { return 1e-4 * (1.0 + std::abs (value)); }

    // Parameter to control at two values, then control to parameter.
    void checkSlider (const char* name, const char* id)
    {
        SCOPED_TRACE (name);
        auto* slider = control<juce::Slider> (name);
        if (slider == nullptr)
            return;
        auto& p = parameter (id);
        for (const auto target : { lowValue, highValue })
        {
            // A host-side write must reach the slider in plain units. The second check allows for
            // quantisation: converting the target to a plain value and back gives the value
            // snapped to the range's steps, so stepped parameters also pass.
            p.setValueNotifyingHost (target);
            EXPECT_NEAR (slider->getValue(), p.convertFrom0to1 (p.getValue()), tolerance (slider->getValue())) << id;
            EXPECT_NEAR (p.getValue(), p.convertTo0to1 (p.convertFrom0to1 (target)), 1e-6);
        }
        // The loop left the parameter at highValue. Setting the slider to lowValue's plain value
        // with a synchronous notification lets the attachment write the parameter before the check
        // runs, so a slider that does not write back fails here.
        const auto moved = p.convertFrom0to1 (lowValue);
        slider->setValue (moved, juce::sendNotificationSync);
        EXPECT_NEAR (p.convertFrom0to1 (p.getValue()), moved, tolerance (moved)) << id;
    }

    void checkButton (const char* name, const char* id)
    {
        SCOPED_TRACE (name);
        auto* button = control<juce::Button> (name);
        if (button == nullptr)
            return;
        auto& p = parameter (id);
        for (const auto on : { true, false })
        {
            // First the parameter drives the button, then the button is flipped the opposite way
            // and must drive the parameter. Comparing against 0.5 accepts any normalised encoding
            // of a boolean.
            p.setValueNotifyingHost (on ? 1.0f : 0.0f);
            EXPECT_EQ (button->getToggleState(), on) << id;
            button->setToggleState (! on, juce::sendNotificationSync);
            EXPECT_EQ (p.getValue() > 0.5f, ! on) << id;
        }
    }

    void checkLooks (const juce::String& name, juce::Button& button, const juce::String& text,
                     const juce::String& tooltip, ButtonStyle style)
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (button.getButtonText(), text);
        EXPECT_EQ (button.getTooltip(), tooltip);
        // Expected off and on colours for the toggle styles that share the TextButton colour ids.
        // The five styles are distinct, so at most one row matches. The bordered, freezeIcon and
        // phaseIcon styles are checked by their own branches below. For bypassToggle the pair is
        // reversed: off is accentBright and on is bgRaised.
        const struct
        {
            ButtonStyle style;
            juce::Colour off, on;
        } colours[] = {
            { ButtonStyle::borderedToggle, bgRaised, accentBright }, { ButtonStyle::roundedToggle, bgRaised, accentBright },
            { ButtonStyle::roundedViewToggle, bgRaised, accentDark }, { ButtonStyle::bypassToggle, accentBright, bgRaised },
            { ButtonStyle::compactToggle, bgRaised, accentBright },
        };
        for (const auto& c : colours)
        {
            if (c.style != style)
                continue;
            EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), c.off);
            EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), c.on);
        }
        if (style == ButtonStyle::bordered)
        {
            EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), bgMid);
        }
        if (style == ButtonStyle::freezeIcon)
        {
            // The icon styles are recognised by which look-and-feel object the button uses,
            // compared by address with the editor's own instances.
            EXPECT_EQ (&button.getLookAndFeel(), &editor.freezeButtonLookAndFeel);
        }
        if (style == ButtonStyle::phaseIcon)
        {
            EXPECT_EQ (&button.getLookAndFeel(), &editor.phaseButtonLookAndFeel);
        }
    }

    // Name-based overload: when no button has that name it skips the look checks, because the
    // lookup has already recorded the failure.
    void checkLooks (const char* name, const juce::String& text, const juce::String& tooltip, ButtonStyle style)
    {
        if (auto* button = control<juce::Button> (name))
            checkLooks (name, *button, text, tooltip, style);
    }

    // The fixture must be declared before the editor reference, because members are initialised in
    // declaration order and the reference is bound from fixture.editor.
    EditorFixture fixture;
    BCAPE& editor = *fixture.editor;
};

// Collects each row's projected name into a sorted set, so two tables compare regardless of order;
// duplicate names collapse into one entry.
template <typename Rows, typename Name>
std::set<juce::String> namesOf (const Rows& rows, Name name)
{
    std::set<juce::String> names;
    for (const auto& row : rows)
        names.insert (name (row));
    return names;
}

TEST_F (Inventory, EveryBoundControlFollowsItsParameterBothWays)
{
    std::set<juce::String> ids;
    for (const auto& row : RequiredControls::knobs)
    {
        checkSlider (row.knob, row.parameterId);
        ids.insert (row.parameterId);
    }
    for (const auto& row : RequiredControls::bars)
    {
        checkSlider (row.slider, row.parameterId);
        ids.insert (row.parameterId);
    }
    for (const auto& row : RequiredControls::toggles)
    {
        checkButton (row.button, row.parameterId);
        ids.insert (row.parameterId);
    }
    // If two rows shared a parameter id, the set would be smaller than the sum of the three table
    // sizes.
    EXPECT_EQ (ids.size(), std::size (RequiredControls::knobs) + std::size (RequiredControls::bars)
                               + std::size (RequiredControls::toggles))
        << "no parameter is bound twice";

    // The editor binds no control the list leaves out.
    EXPECT_EQ (namesOf (knobs(), [] (const auto& r) { return r.knobName; }),
               namesOf (RequiredControls::knobs, [] (const auto& r) { return r.knob; }));
    EXPECT_EQ (namesOf (bars(), [] (const auto& r) { return r.name; }),
               namesOf (RequiredControls::bars, [] (const auto& r) { return r.slider; }));
    EXPECT_EQ (namesOf (toggles(), [] (const auto& r) { return r.name; }),
               namesOf (RequiredControls::toggles, [] (const auto& r) { return r.button; }));
}

TEST_F (Inventory, KnobsAndCaptionsCarryTheirTexts)
{
    for (const auto& required : RequiredControls::knobs)
    {
        SCOPED_TRACE (required.knob);
        // The knob must be a QmSlider, because the dot count is only available there; its caption
        // label is looked up as a separate control.
        auto* knob = control<QmSlider> (required.knob);
        auto* label = control<juce::Label> (required.label);
        if (knob == nullptr || label == nullptr)
            continue;
        EXPECT_EQ (label->getText(), required.caption);
        EXPECT_EQ (knob->getDotCount(), required.dots);
        // Each required knob sits directly on the editor rather than inside a panel component.
        EXPECT_EQ (knob->getParentComponent(), &editor);
    }
    for (const auto& row : knobs())
    {
        SCOPED_TRACE (row.knobName);
        // Rows from knobs() carry accessor functions that take the editor and return the knob or
        // its label.
        auto& knob = row.knob (editor);
        // The layout sets the caption fonts in window units: 1.46 % (2.92 % for the large ones) of 960.
        EXPECT_FLOAT_EQ (row.label (editor).getFont().getHeight(), row.large ? vh (2.92f) : vh (1.46f));
        EXPECT_EQ (knob.isVisible(), ! row.hidden);
        // The darkFill flag selects accentDark; every other knob must use accentBright.
        EXPECT_EQ (knob.findColour (juce::Slider::rotarySliderFillColourId), row.darkFill ? accentDark : accentBright);
    }
    EXPECT_FLOAT_EQ (editor.graskLabel.getFont().getHeight(), vh (2.92f));
    EXPECT_FLOAT_EQ (editor.mixLabel.getFont().getHeight(), vh (2.92f));
    EXPECT_FLOAT_EQ (editor.outputLabel.getFont().getHeight(), vh (1.46f));
    EXPECT_FALSE (editor.wfFoldLabel.isVisible());
    EXPECT_FALSE (editor.wfFoldKnob.isVisible());
    EXPECT_FALSE (editor.wfSymmetryKnob.isVisible());
    EXPECT_EQ (editor.delayMixRightKnob.findColour (juce::Slider::rotarySliderFillColourId), accentDark);
    EXPECT_EQ (editor.graskKnob.getDotSize(), 2.25f);
    EXPECT_TRUE (editor.mixKnob.clampValueBox);
    EXPECT_FALSE (editor.outputKnob.clampValueBox);

    // The captions table gives each label's expected text and whether it starts hidden.
    for (const auto& row : captions())
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (row.label (editor).getText(), row.text);
        EXPECT_EQ (row.label (editor).isVisible(), ! row.hidden);
    }
    EXPECT_EQ (editor.gateLabel.getText(), "GATE");
    EXPECT_EQ (editor.speedLabel.getText(), "wow + chorus speed");
    EXPECT_FALSE (editor.graskLfoRateLabel.isVisible());
}

TEST_F (Inventory, ButtonsCarryTheirTextsTooltipsAndStyles)
{
    for (const auto& row : RequiredControls::toggles)
        checkLooks (row.button, row.text, row.tooltip, row.style);
    for (const auto& row : RequiredControls::buttons)
        checkLooks (row.button, row.text, row.tooltip, row.style);
    // An LFO row may have no target button (a null name). When it has one, the button shows "a"
    // and must not toggle itself on a click.
    for (const auto& row : RequiredControls::lfoRows)
    {
        if (row.target != nullptr)
        {
            checkLooks (row.target, "a", row.targetTooltip, ButtonStyle::roundedViewToggle);
            if (auto* target = control<juce::Button> (row.target))
            {
                EXPECT_FALSE (target->getClickingTogglesState()) << row.target;
            }
        }
        checkLooks (row.free, "f", "Free LFO rate", ButtonStyle::roundedToggle);
        checkLooks (row.edit, "", "Edit LFO", ButtonStyle::phaseIcon);
    }
    // The editor's LFO edit buttons and the table's edit names must be the same set.
    EXPECT_EQ (namesOf (lfoButtons(), [] (const auto& r) { return r.editName; }),
               namesOf (RequiredControls::lfoRows, [] (const auto& r) { return r.edit; }));

    // Only the two attached free buttons toggle on a click.
    EXPECT_TRUE (editor.saturationLfoFreeButton.getClickingTogglesState());
    EXPECT_TRUE (editor.wavefoldLfoFreeButton.getClickingTogglesState());
    EXPECT_FALSE (editor.lowpassLfoFreeButton.getClickingTogglesState());
    EXPECT_FALSE (editor.graskLfoViewButton.getClickingTogglesState());
    EXPECT_FLOAT_EQ (editor.freezeButton.getAlpha(), 0.8f);

    // The step and algorithm buttons are array elements, so the overload taking a Button& is used.
    // Names such as "algorithmButtons[3]" are built only for the trace message.
    for (size_t i = 0; i < 8; ++i)
    {
        const auto index = juce::String (i);
        checkLooks ("algorithmButtons[" + index + "]", editor.algorithmButtons[i], RequiredControls::algorithmTexts[i],
                    "Bitcrush algorithm: " + juce::String (RequiredControls::algorithmTexts[i]), ButtonStyle::borderedToggle);
        // Every layout writes the step captions.
        checkLooks ("delayLeftStepButtons[" + index + "]", editor.delayLeftStepButtons[i], EditorLayout::delayStepLabels[i],
                    "Left delay tap " + index, ButtonStyle::borderedToggle);
        checkLooks ("delayRightStepButtons[" + index + "]", editor.delayRightStepButtons[i], EditorLayout::delayStepLabels[i],
                    "Right delay tap " + index, ButtonStyle::borderedToggle);
        // findControl accepts the indexed form of a name and returns the address of that exact
        // array element.
        EXPECT_EQ (editor.findControl ("delayRightStepButtons[" + index + "]"), &editor.delayRightStepButtons[i]);
    }
    EXPECT_EQ (editor.delayLeftStepButtons[7].getTooltip(), "Left delay tap 7");
    EXPECT_EQ (editor.settingsButton.getTooltip(), "Settings");
    EXPECT_EQ (editor.randomButton.getTooltip(), "Random patch (right-click: mutate)");
    EXPECT_EQ (editor.makerSiteButton.getTooltip(), "Visit " + juce::String (makerSiteAddress));
}

TEST_F (Inventory, EveryChildIsFoundByItsMemberName)
{
    const juce::StringArray names { "satDriveKnob", "saturationPanel", "reverbBypassButton", "outputScope",
                                    "vuMeter", "logoComponent", "chainOverlay", "splashOverlay", "updateOverlay",
                                    "patchNameEditor", "deletePatchButton", "helpButton", "settingsButton",
                                    "delayTimeLeftLabel", "tremoloPanel", "algorithmButtons[7]" };
    // Each listed name, including one indexed name, must resolve to some component.
    for (const auto& name : names)
        EXPECT_NE (editor.findControl (name), nullptr) << name;
    EXPECT_EQ (editor.findControl ("noSuchKnob"), nullptr);
    // An index past the eighth button must resolve to null rather than to a neighbouring
    // component.
    EXPECT_EQ (editor.findControl ("algorithmButtons[8]"), nullptr);

    // The registry is the layout's one way in: every child is in it, each under one name.
    std::map<juce::Component*, juce::String> nameOf;
    // emplace fails when the same component is already registered under another name; the message
    // then prints both names.
    for (const auto& [name, control] : editor.registeredControls())
    {
        EXPECT_TRUE (nameOf.emplace (control, name).second) << name << " and " << nameOf[control];
        // Every registered name must also round-trip through findControl to the same component.
        EXPECT_EQ (editor.findControl (name), control);
    }
    for (auto* child : editor.getChildren())
    {
        // The tooltip window, the resize corner and the JUCE splash screen are the only children
        // allowed to stay out of the registry. Any other unregistered child is reported by its
        // runtime type name.
        const auto isWindowFurniture = dynamic_cast<juce::TooltipWindow*> (child) != nullptr
                                       || dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr
                                       || dynamic_cast<juce::JUCESplashScreen*> (child) != nullptr;
        EXPECT_TRUE (isWindowFurniture || nameOf.count (child) == 1) << typeid (*child).name();
    }
}

TEST_F (Inventory, GraskLfoRowFollowsTheStoredState)
{
    // Stored grask LFO enable and edit values paired with what a newly opened editor must show:
    // edit 0 gives no text, 1 gives "p" and 2 gives "s", while the view button follows enable.
    const struct
    {
        float enable, edit;
        bool viewOn, editOn;
        const char* editText;
    } cases[] = { { 0.0f, 0.0f, false, false, "" }, { 1.0f, 1.0f, true, true, "p" }, { 0.0f, 2.0f, false, true, "s" } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.editText);
        auto& parameters = fixture.processor.apvts;
        // Values are given in plain units and converted to normalised form before the write.
        for (auto [id, value] : { std::pair { ParameterIds::graskLfoEnable, c.enable }, std::pair { ParameterIds::graskLfoEdit, c.edit } })
        {
            auto* p = parameters.getParameter (id);
            p->setValueNotifyingHost (p->convertTo0to1 (value));
        }
        // A new editor is constructed after the parameters change, so the checks see what
        // construction reads from the state. It is destroyed at the end of each iteration.
        BCAPE fresh (fixture.processor);
        EXPECT_EQ (fresh.graskLfoViewButton.getToggleState(), c.viewOn);
        EXPECT_EQ (fresh.graskLfoEditButton.getToggleState(), c.editOn);
        EXPECT_EQ (fresh.graskLfoEditButton.getButtonText(), c.editText);
    }
}
} // namespace

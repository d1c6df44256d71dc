#include "ui/editor/ControlInventory.h"
#include "ui/editor/EditorFixture.h"

#include "engine/processor/ParameterIds.h"
#include "ui/controls/Palette.h"

#include <set>

namespace
{
using namespace ControlInventory;

// A normalised value well away from the parameter's current one.
float farFrom (float normalised)
{
    return normalised < 0.5f ? 0.8f : 0.2f;
}

class Inventory : public ::testing::Test
{
protected:
    juce::RangedAudioParameter& parameter (const char* id)
    {
        auto* p = fixture.processor.apvts.getParameter (id);
        EXPECT_NE (p, nullptr) << id;
        return *p;
    }

    // Control to parameter, then parameter to control.
    void checkSlider (const char* name, juce::Slider& slider, const char* id)
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (editor.findControl (name), &slider);
        auto& p = parameter (id);

        slider.setValue (p.convertFrom0to1 (farFrom (p.getValue())), juce::sendNotificationSync);
        EXPECT_NEAR (p.convertFrom0to1 (p.getValue()), slider.getValue(), 1e-4 * (1.0 + std::abs (slider.getValue())));

        const auto target = farFrom (p.getValue());
        p.setValueNotifyingHost (target);
        EXPECT_NEAR (slider.getValue(), p.convertFrom0to1 (p.getValue()), 1e-4 * (1.0 + std::abs (slider.getValue())));
        EXPECT_NEAR (p.getValue(), p.convertTo0to1 (p.convertFrom0to1 (target)), 1e-6);
    }

    void checkButton (const char* name, juce::Button& button, const char* id)
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (editor.findControl (name), &button);
        auto& p = parameter (id);
        const auto wasOn = p.getValue() > 0.5f;

        button.setToggleState (! wasOn, juce::sendNotificationSync);
        EXPECT_EQ (p.getValue() > 0.5f, ! wasOn);

        p.setValueNotifyingHost (wasOn ? 1.0f : 0.0f);
        EXPECT_EQ (button.getToggleState(), wasOn);
    }

    void checkLooks (const juce::String& name, juce::Button& button, const juce::String& text,
                     const juce::String& tooltip, ButtonStyle style)
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (button.getButtonText(), text);
        EXPECT_EQ (button.getTooltip(), tooltip);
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
            EXPECT_EQ (&button.getLookAndFeel(), &editor.freezeButtonLookAndFeel);
        }
        if (style == ButtonStyle::phaseIcon)
        {
            EXPECT_EQ (&button.getLookAndFeel(), &editor.phaseButtonLookAndFeel);
        }
    }

    EditorFixture fixture;
    BCAPE& editor = *fixture.editor;
};

TEST_F (Inventory, EveryBoundControlFollowsItsParameterBothWays)
{
    std::set<juce::String> ids;
    for (const auto& row : knobs())
    {
        checkSlider (row.knobName, row.knob (editor), row.parameterId);
        ids.insert (row.parameterId);
    }
    for (const auto& row : bars())
    {
        checkSlider (row.name, row.slider (editor), row.parameterId);
        ids.insert (row.parameterId);
    }
    for (const auto& row : toggles())
    {
        checkButton (row.name, row.button (editor), row.parameterId);
        ids.insert (row.parameterId);
    }
    EXPECT_EQ (ids.size(), knobs().size() + bars().size() + toggles().size()) << "no parameter is bound twice";
}

TEST_F (Inventory, KnobsAndCaptionsCarryTheirTexts)
{
    for (const auto& row : knobs())
    {
        SCOPED_TRACE (row.knobName);
        auto& knob = row.knob (editor);
        auto& label = row.label (editor);
        EXPECT_EQ (editor.findControl (row.labelName), &label);
        EXPECT_EQ (label.getText(), row.caption);
        EXPECT_FLOAT_EQ (label.getFont().getHeight(), row.large ? 28.0f : 14.0f);
        EXPECT_EQ (knob.getDotCount(), row.dots);
        EXPECT_EQ (knob.getParentComponent(), &editor);
        EXPECT_EQ (knob.isVisible(), ! row.hidden);
        EXPECT_EQ (knob.findColour (juce::Slider::rotarySliderFillColourId), row.darkFill ? accentDark : accentBright);
    }
    EXPECT_FALSE (editor.wfFoldLabel.isVisible());
    EXPECT_FALSE (editor.wfSymmetryKnob.isVisible());
    EXPECT_EQ (editor.graskKnob.getDotSize(), 2.25f);
    EXPECT_TRUE (editor.mixKnob.clampValueBox);
    EXPECT_FALSE (editor.outputKnob.clampValueBox);

    for (const auto& row : captions())
    {
        SCOPED_TRACE (row.name);
        EXPECT_EQ (row.label (editor).getText(), row.text);
        EXPECT_EQ (row.label (editor).isVisible(), ! row.hidden);
    }
    EXPECT_EQ (editor.speedLabel.getText(), "wow + chorus speed");
    EXPECT_FALSE (editor.graskLfoRateLabel.isVisible());
}

TEST_F (Inventory, ButtonsCarryTheirTextsTooltipsAndStyles)
{
    for (const auto& row : toggles())
        checkLooks (row.name, row.button (editor), row.text, row.tooltip, row.style);
    for (const auto& row : buttons())
        checkLooks (row.name, row.button (editor), row.name == juce::String ("routeButton") ? "route" : row.text,
                    row.tooltip, row.style);
    for (const auto& row : lfoButtons())
    {
        if (row.target != nullptr)
        {
            checkLooks (row.targetName, row.target (editor), "a", row.targetTooltip, ButtonStyle::roundedViewToggle);
            EXPECT_FALSE (row.target (editor).getClickingTogglesState());
        }
        checkLooks (row.freeName, row.free (editor), "f", "Free LFO rate", ButtonStyle::roundedToggle);
        checkLooks (row.editName, row.edit (editor), "", "Edit LFO", ButtonStyle::phaseIcon);
    }

    // Only the two attached free buttons toggle on a click.
    EXPECT_TRUE (editor.saturationLfoFreeButton.getClickingTogglesState());
    EXPECT_TRUE (editor.wavefoldLfoFreeButton.getClickingTogglesState());
    EXPECT_FALSE (editor.lowpassLfoFreeButton.getClickingTogglesState());
    EXPECT_FALSE (editor.graskLfoViewButton.getClickingTogglesState());
    EXPECT_FLOAT_EQ (editor.freezeButton.getAlpha(), 0.8f);

    for (size_t i = 0; i < 8; ++i)
    {
        const auto index = juce::String (i);
        checkLooks ("algorithmButtons[" + index + "]", editor.algorithmButtons[i], algorithmTexts[i],
                    "Bitcrush algorithm: " + juce::String (algorithmTexts[i]), ButtonStyle::borderedToggle);
        checkLooks ("delayLeftStepButtons[" + index + "]", editor.delayLeftStepButtons[i], "", "Left delay tap " + index,
                    ButtonStyle::borderedToggle);
        checkLooks ("delayRightStepButtons[" + index + "]", editor.delayRightStepButtons[i], "",
                    "Right delay tap " + index, ButtonStyle::borderedToggle);
        EXPECT_EQ (editor.findControl ("delayRightStepButtons[" + index + "]"), &editor.delayRightStepButtons[i]);
    }
    EXPECT_EQ (editor.delayLeftStepButtons[7].getTooltip(), "Left delay tap 7");
    EXPECT_EQ (editor.makerSiteButton.getTooltip(), "Visit " + juce::String (makerSiteAddress));
}

TEST_F (Inventory, EveryChildIsFoundByItsMemberName)
{
    const juce::StringArray names { "satDriveKnob", "saturationPanel", "reverbBypassButton", "outputScope",
                                    "vuMeter", "logoComponent", "chainOverlay", "splashOverlay", "updateOverlay",
                                    "patchNameEditor", "deletePatchButton", "helpButton", "settingsButton",
                                    "delayTimeLeftLabel", "tremoloPanel", "algorithmButtons[7]" };
    for (const auto& name : names)
        EXPECT_NE (editor.findControl (name), nullptr) << name;
    EXPECT_EQ (editor.findControl ("noSuchKnob"), nullptr);
    EXPECT_EQ (editor.findControl ("algorithmButtons[8]"), nullptr);

    // The registry is the layout's one way in: every child is in it, each under one name.
    std::map<juce::Component*, juce::String> nameOf;
    for (const auto& [name, control] : editor.registeredControls())
    {
        EXPECT_TRUE (nameOf.emplace (control, name).second) << name << " and " << nameOf[control];
        EXPECT_EQ (editor.findControl (name), control);
    }
    for (auto* child : editor.getChildren())
    {
        const auto isWindowFurniture = dynamic_cast<juce::TooltipWindow*> (child) != nullptr
                                       || dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr
                                       || dynamic_cast<juce::JUCESplashScreen*> (child) != nullptr;
        EXPECT_TRUE (isWindowFurniture || nameOf.count (child) == 1) << typeid (*child).name();
    }
}

TEST_F (Inventory, GraskLfoRowFollowsTheStoredState)
{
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
        for (auto [id, value] : { std::pair { ParameterIds::graskLfoEnable, c.enable }, std::pair { ParameterIds::graskLfoEdit, c.edit } })
        {
            auto* p = parameters.getParameter (id);
            p->setValueNotifyingHost (p->convertTo0to1 (value));
        }
        BCAPE fresh (fixture.processor);
        EXPECT_EQ (fresh.graskLfoViewButton.getToggleState(), c.viewOn);
        EXPECT_EQ (fresh.graskLfoEditButton.getToggleState(), c.editOn);
        EXPECT_EQ (fresh.graskLfoEditButton.getButtonText(), c.editText);
    }
}
} // namespace

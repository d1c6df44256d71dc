/*
 * Builds every editor control from the ControlInventory tables. Each row yields a member through
 * its accessor, which is registered by name, styled and added as a child; parameter rows also get
 * their attachment. Captions, knobs, bars, plain buttons, LFO buttons, toggles, algorithm buttons
 * and the two delay step rows are built in that order. registerControl fills the name-to-component
 * map that findControl reads, so lookups find nothing until buildInventory has run.
 */
#include "ui/editor/ControlInventory.h"

#include "ui/controls/Palette.h"
#include "ui/editor/EditorLayout.h"
#include "ui/controls/VUMeterLookAndFeel.h"

namespace
{
using namespace ControlInventory;

constexpr float knobCaptionFont = 14.0f;
constexpr float largeKnobCaptionFont = 28.0f;
constexpr float largeDotSize = 2.25f;
constexpr float largePointerSize = 2.0f;
constexpr float freezeAlpha = 0.8f;
// Sizes passed with NoTextBox; the knob shows no text box under this style.
constexpr int knobTextBoxWidth = 60, knobTextBoxHeight = 20;

void styleCaption (juce::Label& label, const juce::String& text, float fontHeight)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, textBright);
    label.setJustificationType (juce::Justification::centred);
    // All captions are bold; only the height varies by row.
    label.setFont (juce::Font (fontHeight, juce::Font::bold));
}

void styleKnob (QmSlider& knob, const KnobRow& row)
{
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, knobTextBoxWidth, knobTextBoxHeight);
    knob.setColour (juce::Slider::rotarySliderFillColourId, row.darkFill ? accentDark : accentBright);
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, bgRaised);
    // Alpha 0, so the thumb is invisible and only the fill and rings show.
    knob.setColour (juce::Slider::thumbColourId, juce::Colour (0x00000000));
    knob.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (40, 40, 50));
    knob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (60, 60, 70));
    knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (220, 220, 230));
    knob.ringStartColour = accentBright;
    knob.ringEndColour = accentDark;
    knob.setDotCount (row.dots);
    knob.setTextScale (row.textScale);
    // Only large knobs change dot and pointer sizes and set clampValueBox; the others keep the
    // knob's own settings.
    if (row.large)
    {
        knob.setDotSize (largeDotSize);
        knob.setPointerSize (largePointerSize);
        knob.clampValueBox = true;
    }
    // Value text is installed after the other settings, and the repaint then draws with all of
    // them.
    installKnobText (knob, row.valueText);
    knob.repaint();
}

void styleBar (juce::Slider& slider, const BarRow& row)
{
    const auto colour = row.darkTrack ? accentDark : accentBright;
    // Vertical bars are styled here with no text box and a transparent thumb and outline;
    // horizontal bars take the shared applyBarSliderStyle.
    if (row.vertical)
    {
        slider.setSliderStyle (juce::Slider::LinearBarVertical);
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        slider.setColour (juce::Slider::trackColourId, colour);
        slider.setColour (juce::Slider::backgroundColourId, bgRaised);
        slider.setColour (juce::Slider::thumbColourId, juce::Colours::transparentBlack);
        slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    }
    else
    {
        applyBarSliderStyle (slider, colour);
    }
    // JUCE keeps only a pointer to a look and feel, so the object vuMeterLookAndFeel returns must
    // stay alive while the slider uses it.
    slider.setLookAndFeel (&vuMeterLookAndFeel());
}

void styleButton (BCAPE& editor, juce::Button& button, const juce::String& text, const juce::String& tooltip,
                  ButtonStyle style)
{
    button.setButtonText (text);
    applyButtonStyle (editor, button, style);
    button.setTooltip (tooltip);
}
} // namespace

void BCAPE::buildInventory()
{
    auto& parameters = audioProcessor.apvts;

    for (const auto& row : captions())
    {
        auto& label = row.label (*this);
        registerControl (row.name, label);
        styleCaption (label, row.text, row.fontHeight);
        // addChildComponent adds the label hidden; its visibility then follows row.hidden.
        addChildComponent (label);
        label.setVisible (! row.hidden);
    }

    for (const auto& row : knobs())
    {
        auto& knob = row.knob (*this);
        auto& label = row.label (*this);
        registerControl (row.knobName, knob);
        registerControl (row.labelName, label);
        styleKnob (knob, row);
        addAndMakeVisible (label);
        addAndMakeVisible (knob);
        // The attachment takes the knob's range and value from the parameter once the knob is
        // added and styled.
        row.attachment (*this) = std::make_unique<SliderAttachment> (parameters, row.parameterId, knob);
        // Large knobs get a 28-point caption, all others 14.
        styleCaption (label, row.caption, row.large ? largeKnobCaptionFont : knobCaptionFont);
        // Hidden rows are still built and attached, only made invisible, so their parameters stay
        // bound.
        knob.setVisible (! row.hidden);
        label.setVisible (! row.hidden);
    }

    for (const auto& row : bars())
    {
        auto& slider = row.slider (*this);
        registerControl (row.name, slider);
        styleBar (slider, row);
        addAndMakeVisible (slider);
        row.attachment (*this) = std::make_unique<SliderAttachment> (parameters, row.parameterId, slider);
    }

    for (const auto& row : buttons())
    {
        auto& button = row.button (*this);
        registerControl (row.name, button);
        styleButton (*this, button, row.text, row.tooltip, row.style);
        // This only turns click toggling off; a row that toggles keeps whatever setting the button
        // already has.
        if (! row.clickTogglesState)
            button.setClickingTogglesState (false);
        addAndMakeVisible (button);
    }

    for (const auto& row : lfoButtons())
    {
        // A row with no target accessor gets only its free and edit buttons.
        if (row.target != nullptr)
        {
            auto& target = row.target (*this);
            registerControl (row.targetName, target);
            styleButton (*this, target, lfoTargetText, row.targetTooltip, ButtonStyle::roundedViewToggle);
            // Clicking does not toggle the target button's state.
            target.setClickingTogglesState (false);
            addAndMakeVisible (target);
        }
        auto& free = row.free (*this);
        registerControl (row.freeName, free);
        styleButton (*this, free, "f", lfoFreeTooltip, ButtonStyle::roundedToggle);
        // Clicking does not toggle the free button's state either.
        free.setClickingTogglesState (false);
        addAndMakeVisible (free);

        auto& edit = row.edit (*this);
        registerControl (row.editName, edit);
        // Empty text: the phaseIcon style draws the face.
        styleButton (*this, edit, "", lfoEditTooltip, ButtonStyle::phaseIcon);
        addAndMakeVisible (edit);
    }

    for (const auto& row : toggles())
    {
        auto& button = row.button (*this);
        registerControl (row.name, button);
        styleButton (*this, button, row.text, row.tooltip, row.style);
        addAndMakeVisible (button);
        row.attachment (*this) = std::make_unique<ButtonAttachment> (parameters, row.parameterId, button);
    }
    // The freeze button is drawn at 80% opacity.
    freezeButton.setAlpha (freezeAlpha);

    for (size_t i = 0; i < algorithmButtons.size(); ++i)
    {
        auto& button = algorithmButtons[i];
        // Each array element gets its own registry key, made by elementName from the member name
        // and its index.
        registerControl (EditorLayout::elementName ("algorithmButtons", (int) i), button);
        styleButton (*this, button, algorithmTexts[i], "Bitcrush algorithm: " + juce::String (algorithmTexts[i]),
                     ButtonStyle::borderedToggle);
        addAndMakeVisible (button);
    }

    // Both step rows of eight go through this lambda; the tooltips run from "Left delay tap 0" to
    // "Left delay tap 7", then the same for Right.
    const auto addStepButtons = [this] (std::array<juce::TextButton, 8>& steps, const char* member, const char* side)
    {
        for (size_t i = 0; i < steps.size(); ++i)
        {
            registerControl (EditorLayout::elementName (member, (int) i), steps[i]);
            // Step buttons carry no text, only a tooltip.
            styleButton (*this, steps[i], {}, juce::String (side) + " delay tap " + juce::String (i),
                         ButtonStyle::borderedToggle);
            steps[i].setClickingTogglesState (false);
            addAndMakeVisible (steps[i]);
        }
    };
    addStepButtons (delayLeftStepButtons, "delayLeftStepButtons", "Left");
    addStepButtons (delayRightStepButtons, "delayRightStepButtons", "Right");
}

void BCAPE::registerControl (const juce::String& memberName, juce::Component& component)
{
    // operator[] inserts, or replaces an earlier registration under the same name.
    controlRegistry[memberName] = &component;
}

juce::Component* BCAPE::findControl (juce::StringRef memberName) const
{
    // The StringRef is converted to a String for the map lookup; an unknown name gives nullptr.
    const auto found = controlRegistry.find (juce::String (memberName));
    return found != controlRegistry.end() ? found->second : nullptr;
}

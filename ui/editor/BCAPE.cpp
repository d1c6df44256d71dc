/*
 * Builds the plug-in's editor window. The constructor applies the shared look, reads the app
 * settings, registers and adds the child components, and prepares images and animation frames. It
 * then sizes the window and wires the controls to the processor's parameters. Settings are loaded
 * before anything reads bgEnabled, canEnabled, themeMode, the animation switches or the window
 * size. The destructor removes the listeners and mouse handlers and resets the parameter
 * attachments before the members go, then takes its look off each registered control.
 */
#include "ui/editor/BCAPE.h"

#include "engine/processor/ParameterIds.h"
#include "resources/EmbeddedAssets.h"
#include "ui/controls/DefaultLookAndFeel.h"
#include "ui/controls/Palette.h"
#include "ui/controls/SharedLookAndFeel.h"
#include "ui/controls/Typefaces.h"
#include "ui/editor/ControlInventory.h"
#include "ui/editor/EditorRefresh.h"
#include "ui/editor/TransferCurves.h"

namespace
{
constexpr int tooltipDelayMs = 500;
constexpr int refreshHz = 60;
constexpr float patchNameFont = 16.0f;
// These are the overlay alphas on the maker-site logo: 0.85 when normal or pressed, 0.65 under the
// mouse.
constexpr float makerSiteOverlayAlpha = 0.85f, makerSiteOverAlpha = 0.65f;

juce::Image embeddedImage (const char* data, int size)
{
    // getFromMemory checks JUCE's image cache before decoding, so an image already filed there is
    // not decoded again.
    return juce::ImageCache::getFromMemory (data, size);
}

// Makes the list hold the one frame of a `count`-frame set that the position shows.
std::vector<juce::Image>& previewFrame (std::vector<juce::Image>& frames, const char* set, int count, float position,
                                        float exponent)
{
    // assign drops any frames held before, so the list keeps only one decoded frame and the first
    // picture costs one decode rather than the whole set.
    frames.assign (1, FrameSets::decode (set, FrameSets::shownFrame (position, exponent, count)));
    return frames;
}
} // namespace

BCAPE::BCAPE (BCAP& processorToEdit)
    : juce::AudioProcessorEditor (processorToEdit), audioProcessor (processorToEdit)
{
    // This comes first so that the look's typeface and colours are in place before any child is
    // added or painted.
    applyDefaultLook();
    setUpPatchLibrary();
    // This sets the members that every later step reads, among them tooltipsEnabled, bgEnabled,
    // canEnabled, themeMode and the window size.
    loadAppSettings();
    setTooltipsEnabled (tooltipsEnabled);
    setWantsKeyboardFocus (true);

    registerOtherControls();
    // Children added later are drawn over earlier ones, so the background animation sits at the
    // back and the buttons and meter at the front.
    for (auto* child : std::initializer_list<juce::Component*> { &bgAnimation, &highpassPanel, &lowpassPanel,
                                                                 &saturationPanel, &wavefoldPanel, &outputScope,
                                                                 &reverbPanel, &flangerPanel, &phaserPanel, &combPanel,
                                                                 &wowPanel, &stereoPanel, &tremoloPanel, &canAnimation,
                                                                 &randomButton, &settingsButton, &vuMeter })
        addAndMakeVisible (child);
    bgAnimation.setVisible (bgEnabled);
    canAnimation.setVisible (canEnabled);

    setUpImages();
    // The overlays become children now but stay hidden until showScreen makes one visible.
    addScreensHidden();
    setUpScreens();
    setUpFrameSets();
    setUpMakerSite();

    setSize (windowWidth, windowHeight);
    setResizable (true, true);
    // The constrainer is attached after the saved size is set, and from then on it governs the
    // user's resizing.
    setConstrainer (&aspectConstrainer);
    displayRefresh = std::make_unique<DisplayRefresh> (*this);
    startTimerHz (refreshHz);

    setUpPatchBar();
    buildInventory();
    wirePatchBar();
    wireDelaySection();
    wireGraskSection();
    wireLfoPanels();
    // An animation whose switch is off stays at position 0 rather than following the grask knob.
    canAnimation.setPosition (canAnimEnabled ? (float) graskKnob.getValue() : 0.0f);
    bgAnimation.setPosition (bgAnimEnabled ? (float) graskKnob.getValue() : 0.0f);
    setUpPanels();
    setUpGraskLfoRow();
    // Captions that sit on their sliders' rectangles are drawn over them and leave the mouse to them.
    for (auto [caption, slider] : { std::pair<juce::Component*, juce::Component*> { &delayTimeLeftLabel, &delayTimeLeftSlider },
                                    { &delayTimeRightLabel, &delayTimeRightSlider },
                                    { &graskLfoRateLabel, &speedSlider } })
    {
        // toBehind places the slider just under its caption, so the caption stays visible over it.
        slider->toBehind (caption);
        caption->setInterceptsMouseClicks (false, false);
    }

    // Right-clicks on the random button go to its own handler, and the delay handler listens on
    // both mix knobs and every step button. The destructor removes each of these.
    randomButton.addMouseListener (&randomizeRightClickHandler, false);
    for (auto* control : { &delayMixLeftKnob, &delayMixRightKnob })
        control->addMouseListener (&delayRightClickHandler, false);
    for (auto* steps : { &delayLeftStepButtons, &delayRightStepButtons })
        for (auto& step : *steps)
            step.addMouseListener (&delayRightClickHandler, false);

    addListeners();
    refreshFromState();

    if (checkUpdatesOnStartup)
        startStartupUpdateCheck();

    // Lays out again now that every child and panel is set up, since setSize ran before several of
    // them were configured.
    resized();

    if (splashEnabled)
    {
        makeBlurredSnapshot();
        showScreen (splashOverlay);
    }
}

BCAPE::~BCAPE()
{
    canDecoder.reset();
    backgroundDecoder.reset();
    stopTimer();
    // The listeners hold the editor and call into its members, so they are removed before those
    // members are destroyed.
    removeListeners();

    randomButton.removeMouseListener (&randomizeRightClickHandler);
    for (auto* control : { &delayMixLeftKnob, &delayMixRightKnob })
        control->removeMouseListener (&delayRightClickHandler);
    for (auto* steps : { &delayLeftStepButtons, &delayRightStepButtons })
        for (auto& step : *steps)
            step.removeMouseListener (&delayRightClickHandler);

    // Attachments talk to their controls when they go, and some controls are declared
    // before the attachment that binds them; the editor's own looks die before the
    // controls that use them.
    resetAttachments();
    for (auto& [name, control] : controlRegistry)
        control->setLookAndFeel (nullptr);
}

void BCAPE::focusGained (FocusChangeType)
{
    // Each time the editor gains focus, the delay time and algorithm buttons are refreshed and the
    // route button's text is reset.
    refreshDelayTimeButtons();
    refreshAlgorithmButtons();
    routeButton.setButtonText ("route");
}

void BCAPE::setTooltipsEnabled (bool shouldShow)
{
    // Switching off destroys the TooltipWindow, and switching on creates one with a 500 ms delay
    // only if none exists, so at most one is ever held.
    tooltipsEnabled = shouldShow;
    if (! shouldShow)
        tooltipWindow.reset();
    else if (tooltipWindow == nullptr)
        tooltipWindow = std::make_unique<juce::TooltipWindow> (this, tooltipDelayMs);
}

void BCAPE::applyDefaultLook()
{
    // Keeping the handle in defaultLook holds the shared look for the editor's lifetime.
    defaultLook = holdDefaultLookAndFeel();
    auto& look = *defaultLook;
    look.setDefaultSansSerifTypeface (getDisplayTypeface());
    fileDialogLookAndFeel = std::make_unique<FileDialogLookAndFeel>();
    applyDialogColourScheme (*fileDialogLookAndFeel);

    // These colours go on the shared look, so every alert window, text editor and text button
    // drawn by it uses them.
    look.setColour (juce::AlertWindow::backgroundColourId, bgDark);
    look.setColour (juce::AlertWindow::textColourId, textBright);
    look.setColour (juce::AlertWindow::outlineColourId, accentDark);
    look.setColour (juce::TextEditor::backgroundColourId, bgRaised);
    look.setColour (juce::TextEditor::textColourId, textBright);
    look.setColour (juce::TextEditor::outlineColourId, accentDark);
    look.setColour (juce::TextEditor::focusedOutlineColourId, accentBright);
    look.setColour (juce::TextButton::buttonColourId, bgMid);
    look.setColour (juce::TextButton::textColourOffId, textBright);
}

void BCAPE::registerOtherControls()
{
// The macro uses the member's own name as its registry key, so renaming a member changes its key.
#define REGISTER(member) registerControl (#member, member)
    REGISTER (patchNameEditor);
    REGISTER (outputScope);
    REGISTER (canAnimation);
    REGISTER (bgAnimation);
    registerControl ("deletePatchButton", patchDialogs->removeButton());
    registerControl ("revealPatchFolderButton", patchDialogs->viewButton());
    REGISTER (makerSiteButton);
    REGISTER (vuMeter);
    REGISTER (settingsButton);
    REGISTER (randomButton);
    REGISTER (logoComponent);
    REGISTER (settingsOverlay);
    REGISTER (helpOverlay);
    REGISTER (splashOverlay);
    REGISTER (updateOverlay);
    REGISTER (bgAnimWarningOverlay);
    REGISTER (chainOverlay);
#undef REGISTER
    // Every inventory panel is registered under its row name after the fixed entries.
    for (const auto& row : ControlInventory::panels())
        registerControl (row.name, row.panel (*this));
}

void BCAPE::setUpImages()
{
    using namespace EmbeddedAssets;
    logoImage = embeddedImage (logo_png, logo_pngSize);
    logoComponent.setImage (logoImage, juce::RectanglePlacement::centred);
    logoComponent.setAlpha (1.0f);
    logoComponent.setInterceptsMouseClicks (false, false);

    settingsButton.setColour (juce::TextButton::buttonColourId, bgMid);
    settingsButton.setTooltip ("Settings");
    settingsButton.setIcon (embeddedImage (gear_png, gear_pngSize));
    randomButton.setColour (juce::TextButton::buttonColourId, bgMid);
    randomButton.setTooltip ("Random patch (right-click: mutate)");
    randomButton.setIcon (embeddedImage (dice_png, dice_pngSize));

    sunImage = embeddedImage (sun_png, sun_pngSize);
    moonImage = embeddedImage (moon_png, moon_pngSize);
    // The sun and moon images serve as the saturation panel's two mode icons.
    saturationPanel.setModeIcons (sunImage, moonImage);
}

void BCAPE::addScreensHidden()
{
    for (auto* screen : std::initializer_list<juce::Component*> { &settingsOverlay, &helpOverlay,
                                                                  &bgAnimWarningOverlay, &chainOverlay })
    {
        addAndMakeVisible (screen);
        screen->setVisible (false);
    }
}

void BCAPE::setUpFrameSets()
{
    // The raw parameter value is read once and picks the frame that the first picture shows.
    const auto position = audioProcessor.apvts.getRawParameterValue (ParameterIds::grask)->load();
    if (canEnabled)
    {
        // With animation on, only the frame at the current grask position is decoded up front;
        // otherwise loadCanFrames fills the list.
        if (canAnimEnabled)
            canPreview = &previewFrame (canFrames, FrameSets::canSet, FrameSets::canFrames, position, FrameSets::canExponent);
        else
            loadCanFrames();
    }
    // This step is skipped when the list is still empty, as when the can is off.
    if (! canFrames.empty())
    {
        canAnimation.setFrames (canFrames);
        canAnimation.setCached (true);
        canAnimation.setExponent (FrameSets::canExponent);
    }
    if (bgEnabled)
    {
        if (bgAnimEnabled)
            backgroundPreview = &previewFrame (backgroundFrames (themeMode), FrameSets::backgroundSet (themeMode),
                                               FrameSets::backgroundFrames, position, FrameSets::backgroundExponent);
        else
            loadBackgroundFrames (themeMode);
    }
    // The background animation is given the theme's list whether or not the background is enabled.
    bgAnimation.setFrames (backgroundFrames (themeMode));
    bgAnimation.setExponent (FrameSets::backgroundExponent);
    bgAnimation.setCached (true);
}

void BCAPE::setUpMakerSite()
{
    const auto image = embeddedImage (EmbeddedAssets::logo_alpha_clipped_png, EmbeddedAssets::logo_alpha_clipped_pngSize);
    makerSiteButton.setImages (false, true, true, image, 1.0f, textBright.withAlpha (makerSiteOverlayAlpha), image, 1.0f,
                               textBright.withAlpha (makerSiteOverAlpha), image, 1.0f,
                               textBright.withAlpha (makerSiteOverlayAlpha), 0.0f);
    makerSiteButton.setTooltip ("Visit " + juce::String (ControlInventory::makerSiteAddress));
    makerSiteButton.setLookAndFeel (&sharedLookAndFeel<QmButton::CachedImageLookAndFeel>());
    addAndMakeVisible (makerSiteButton);
    // The logo is added as a child but shown only when the background picture is off.
    addChildComponent (logoComponent);
    logoComponent.setVisible (! bgEnabled);
}

void BCAPE::setUpPatchBar()
{
    patchNameEditor.setTextToShowWhenEmpty ("Patch Name", textBright);
    patchNameEditor.setText (audioProcessor.patchName, juce::dontSendNotification);
    patchNameEditor.setColour (juce::TextEditor::backgroundColourId, bgMid);
    patchNameEditor.setColour (juce::TextEditor::textColourId, textBright);
    patchNameEditor.setColour (juce::TextEditor::highlightColourId, accentBright);
    patchNameEditor.setColour (juce::TextEditor::outlineColourId, bgRaised);
    patchNameEditor.setColour (juce::TextEditor::focusedOutlineColourId, accentBright);
    patchNameEditor.setFont (juce::Font (patchNameFont));
    patchNameEditor.setJustification (juce::Justification::centred);
    addAndMakeVisible (patchNameEditor);
}

void BCAPE::setUpPanels()
{
    for (const auto& row : ControlInventory::panels())
        row.panel (*this).setLabel (row.caption);

    // These three panels draw a curve in the accent colour instead of a filter response.
    for (auto* panel : { &saturationPanel, &wavefoldPanel, &wowPanel })
    {
        panel->setShowFilterResponse (false);
        panel->setResponseColour (accentBright);
    }
    wavefoldPanel.setCurveColour (0, accentBright);
    // The saturation curve's colour follows the tone knob's current value.
    saturationPanel.setCurveColour (0, transferCurveColour (static_cast<float> (satToneKnob.getValue())));
    reverbPanel.markerColour = accentBright;
    stereoPanel.markerColour = accentBright;

    // The filter and comb displays start from the knobs' current values.
    highpassPanel.setCutoff ((float) hpCutKnob.getValue());
    highpassPanel.setResonance ((float) hpResKnob.getValue());
    lowpassPanel.setCutoff ((float) lpCutKnob.getValue());
    lowpassPanel.setResonance ((float) lpResKnob.getValue());
    combPanel.setFrequency ((float) combFreqKnob.getValue());
    combPanel.setFeedback ((float) combFeedbackKnob.getValue());
}

void BCAPE::setUpGraskLfoRow()
{
    auto& parameters = audioProcessor.apvts;
    // The LFO counts as enabled above 0.5. The edit mode is truncated to an int: 1 and 2 select
    // the button's two edit states, and 0 leaves both off.
    const auto enabled = parameters.getRawParameterValue (ParameterIds::graskLfoEnable)->load() > 0.5f;
    const auto editMode = (int) parameters.getRawParameterValue (ParameterIds::graskLfoEdit)->load();
    graskLfoViewButton.setToggleState (enabled, juce::dontSendNotification);
    syncLfoEditButton (graskLfoEditButton, editMode == 1, editMode == 2);
    // The callback is optional and runs only when one is set.
    if (onGraskLfoViewChange)
        onGraskLfoViewChange (enabled, editMode);
}

void BCAPE::addListeners()
{
    auto& parameters = audioProcessor.apvts;
    // Each listener is owned here and registered on one parameter ID, and removeListeners
    // unregisters the same five.
    linkListener = std::make_unique<LinkListener> (*this);
    parameters.addParameterListener (ParameterIds::link, linkListener.get());
    algorithmListener = std::make_unique<BitcrushAlgoListener> (*this);
    parameters.addParameterListener (ParameterIds::graskAlgo, algorithmListener.get());
    delayTimeLeftListener = std::make_unique<DelayTimeListener> (*this);
    parameters.addParameterListener (ParameterIds::delayTimeL, delayTimeLeftListener.get());
    delayTimeRightListener = std::make_unique<DelayTimeListener> (*this);
    parameters.addParameterListener (ParameterIds::delayTimeR, delayTimeRightListener.get());
    graskLfoEnableListener = std::make_unique<GraskLfoEnableListener> (*this);
    parameters.addParameterListener (ParameterIds::graskLfoEnable, graskLfoEnableListener.get());
    selfForMessages = this;
    parameters.state.addListener (this);
}

void BCAPE::removeListeners()
{
    auto& parameters = audioProcessor.apvts;
    // The state listener, added last, is removed first.
    parameters.state.removeListener (this);
    parameters.removeParameterListener (ParameterIds::graskAlgo, algorithmListener.get());
    parameters.removeParameterListener (ParameterIds::link, linkListener.get());
    parameters.removeParameterListener (ParameterIds::delayTimeL, delayTimeLeftListener.get());
    parameters.removeParameterListener (ParameterIds::delayTimeR, delayTimeRightListener.get());
    parameters.removeParameterListener (ParameterIds::graskLfoEnable, graskLfoEnableListener.get());
}

void BCAPE::resetAttachments()
{
    // Every knob, bar and toggle attachment listed in the inventory is released, in that order.
    for (const auto& row : ControlInventory::knobs())
        row.attachment (*this).reset();
    for (const auto& row : ControlInventory::bars())
        row.attachment (*this).reset();
    for (const auto& row : ControlInventory::toggles())
        row.attachment (*this).reset();
    // Filled only while the grask LFO view rebinds the gate and speed bars.
    graskLfoRateAttachment.reset();
    graskLfoDepthAttachment.reset();
    graskLfoPhaseShapeAttachment.reset();
}

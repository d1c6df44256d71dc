#pragma once

#include "engine/processor/BCAP.h"
#include "services/DesktopOpener.h"
#include "services/PatchLibrary.h"
#include "services/UpdateChecker.h"
#include "ui/controls/BorderedButtons.h"
#include "ui/controls/BorderedSliders.h"
#include "ui/controls/CaptionLabel.h"
#include "ui/controls/FileDialogLookAndFeel.h"
#include "ui/controls/IconButtonLookAndFeels.h"
#include "ui/controls/QmSlider.h"
#include "ui/controls/VUMeter.h"
#include "ui/editor/AppSettings.h"
#include "ui/editor/FrameSets.h"
#include "ui/editor/WindowSizing.h"
#include "ui/editor/EditorScreenHost.h"
#include "ui/screens/BgAnimWarningOverlay.h"
#include "ui/screens/ChainOverlay.h"
#include "ui/screens/HelpOverlay.h"
#include "ui/screens/HelpPages.h"
#include "ui/screens/PatchDialogs.h"
#include "ui/screens/SettingsOverlay.h"
#include "ui/screens/SplashOverlay.h"
#include "ui/screens/UpdateOverlay.h"
#include "ui/visualizers/CombFilterVisualizer.h"
#include "ui/visualizers/FlangerVisualizer.h"
#include "ui/visualizers/LfoFilterVisualizer.h"
#include "ui/visualizers/PhaserVisualizer.h"
#include "ui/visualizers/QmImgAni.h"
#include "ui/visualizers/ReverbVisualizer.h"
#include "ui/visualizers/StereoVisualizerComponent.h"
#include "ui/visualizers/TremoloVisualizer.h"
#include "ui/visualizers/VisualizerComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class DisplayRefresh;

// The processor's window: it owns every control, panel, screen and look-and-feel of the
// panel, and every member is open to the editor's other files and to the screens.
// The controls are built from the tables of ControlInventory; each control, label, panel
// and screen is also reachable by its member name through findControl.
class BCAPE : public juce::AudioProcessorEditor,
              public juce::Timer,
              public juce::ValueTree::Listener,
              public AppSettings
{
public:
    using GateSlider = ::GateSlider;
    using SpeedSlider = ::SpeedSlider;
    using DelayWidthSlider = ::DelayWidthSlider;
    using SlewSlider = ::SlewSlider;
    using VUMeter = ::VUMeter;
    using BorderedTextButton = ::BorderedTextButton;
    using BorderedImageButton = ::BorderedImageButton;
    using AspectConstrainer = WindowSizing::AspectConstrainer;
    using SettingsOverlay = ::SettingsOverlay;
    using HelpOverlay = ::HelpOverlay;
    using SplashOverlay = ::SplashOverlay;
    using UpdateOverlay = ::UpdateOverlay;
    using BgAnimWarningOverlay = ::BgAnimWarningOverlay;
    using ChainOverlay = ::ChainOverlay;

    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    // Right-button presses seen before the click that follows them.
    struct RightClickHandler : juce::MouseListener
    {
        explicit RightClickHandler (BCAPE& editor) : owner (editor) {}
        // Every press says which button pressed, so a right press that no click follows
        // never reaches a later left click.
        void mouseDown (const juce::MouseEvent& event) override;
        BCAPE& owner;
    };
    // A right press on a delay-mix knob also copies it to its partner where the link mode
    // links the mixes.
    struct DelayRightClickHandler : RightClickHandler
    {
        using RightClickHandler::RightClickHandler;
        void mouseDown (const juce::MouseEvent& event) override;
    };
    struct RandomizeRightClickHandler : RightClickHandler
    {
        using RightClickHandler::RightClickHandler;
    };

    // Parameter listeners that refresh controls; they only hold a pointer made on the
    // message thread, as parameter changes may arrive on any thread.
    struct ParameterListener : juce::AudioProcessorValueTreeState::Listener
    {
        explicit ParameterListener (BCAPE& editorToRefresh) : editor (&editorToRefresh) {}
        juce::Component::SafePointer<BCAPE> editor;
    };
    struct LinkListener : ParameterListener
    {
        using ParameterListener::ParameterListener;
        void parameterChanged (const juce::String& parameterID, float newValue) override;
    };
    struct BitcrushAlgoListener : ParameterListener
    {
        using ParameterListener::ParameterListener;
        void parameterChanged (const juce::String& parameterID, float newValue) override;
    };
    struct DelayTimeListener : ParameterListener
    {
        using ParameterListener::ParameterListener;
        void parameterChanged (const juce::String& parameterID, float newValue) override;
    };
    struct GraskLfoEnableListener : ParameterListener
    {
        using ParameterListener::ParameterListener;
        void parameterChanged (const juce::String& parameterID, float newValue) override;
    };

    explicit BCAPE (BCAP& processorToEdit);
    ~BCAPE() override;

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void focusGained (FocusChangeType cause) override;
    void resized() override;
    void timerCallback() override;
    void visibilityChanged() override;
    void valueTreeRedirected (juce::ValueTree&) override;

    // The transfer curves follow the knob where the value is negative.
    static constexpr int transferCurvePoints = 256;
    void updateSaturationCurve (float drive);
    void updateWavefoldCurve (float fold, float symmetry);

    // The control, label, panel or screen of that member name ("satDriveKnob",
    // "saturationPanel"); array elements as "algorithmButtons[0]". Null when unknown.
    juce::Component* findControl (juce::StringRef memberName) const;
    const std::map<juce::String, juce::Component*>& registeredControls() const noexcept { return controlRegistry; }

    // Settings store. A save that fails says so once, over the window: the settings then last
    // only until the window closes.
    juce::File getSettingsFile() const;
    void loadAppSettings();
    void saveAppSettings();
    // The tooltip window exists only while tooltips are on: JUCE shows a hidden one again.
    void setTooltipsEnabled (bool shouldShow);

    // The full-window screens, in the order the backdrop hides them and the layout sizes them.
    std::array<juce::Component*, 6> screens() noexcept;

    // Backdrop and frame sets.
    void makeBlurredSnapshot();
    // What the screens draw behind themselves: the backdrop at the window's size (scaled once
    // per size, so a screen repaints with a copy), or nothing while blur is off.
    juce::Image screenBackdropImage();
    // A screen showing the backdrop hides the whole panel, so the refresh has nothing to show.
    bool isPanelCovered() const;
    void loadBackgroundFrames (int theme);
    void loadCanFrames();
    std::vector<juce::Image>& backgroundFrames (int theme);
    // An animated set opens with only the frame the first paint shows; the rest is decoded
    // off the message thread once the window has painted, and shown when it is ready.
    void decodeRemainingFrames();

    // Shows a full-window screen over everything, at the window's size, with the focus.
    void showScreen (juce::Component& screen);

    // The one update check, shared by the start-up check and the settings screen: it is
    // refused (false) while a check runs, and asks where the settings say.
    bool startUpdateCheck (UpdateChecker::Callback);
    bool isUpdateCheckRunning() const noexcept;
    // The start-up check: a download address opens the update notice.
    void startStartupUpdateCheck();
    void startupUpdateCheckEnded (bool ok, bool updateAvailable, const juce::String& downloadAddress);

    // Patch library.
    void scanPatchFiles();

    // The patch bar's actions; a patch that cannot be loaded is reported and changes nothing.
    void loadPatchFile (const juce::File& patchFile);
    void stepPatch (int direction);
    void initPatch();
    void randomizePatch();
    // Brings the patch bar and the grask row in line with a patch just loaded, saved or made.
    void refreshAfterPatchChange();

    // The controls no attachment keeps in line, brought back to their parameters.
    void refreshLinkButton();
    void refreshAlgorithmButtons();
    void refreshDelayTimeButtons();
    void refreshFromState();

    // The handlers of the delay section and the grask LFO row.
    void leftDelayStepClicked (int step);
    void rightDelayStepClicked (int step);
    void cycleGraskLfoEdit();
    // The speed and gate bars drive the wow speed and the gate, or the grask LFO while it is on.
    void bindGraskLfoSliders (bool enabled, int editMode);
    // An LFO edit button: lit with "p" in phase edit, "s" in shape edit, else unlit and blank.
    static void syncLfoEditButton (juce::Button& button, bool phaseEdit, bool shapeEdit);
    // Every LFO panel out of its phase and shape editing, its edit buttons unlit.
    void clearLfoEditModes();

    std::vector<juce::File> patchFiles;
    juce::File currentPatchFolder;
    BCAP& audioProcessor;
    juce::TextEditor patchNameEditor;
    juce::TextButton prevPatchButton { "<" }, nextPatchButton { ">" };
    std::unique_ptr<juce::TooltipWindow> tooltipWindow;
    VisualizerComponent outputScope;
    LfoFilterVisualizer wowPanel, saturationPanel, wavefoldPanel;
    ReverbVisualizer reverbPanel;
    FlangerVisualizer flangerPanel;
    PhaserVisualizer phaserPanel;
    CombFilterVisualizer combPanel;
    StereoVisualizerComponent stereoPanel;
    TremoloVisualizer tremoloPanel;
    LfoFilterVisualizer lowpassPanel, highpassPanel;
    QmImgAni canAnimation, bgAnimation;
    juce::TextButton saveButton { "SAVE" }, loadButton { "LOAD" }, initButton { "init" }, resyncButton { "s" }, routeButton { "A" };
    std::array<juce::TextButton, 8> algorithmButtons;
    std::shared_ptr<juce::LookAndFeel> defaultLook;
    std::unique_ptr<FileDialogLookAndFeel> fileDialogLookAndFeel;
    std::unique_ptr<PatchLibrary> patchLibrary;
    // Links, folders and downloads leave the program only through here.
    DesktopOpener desktopOpener;
    // Holds the one pair of "View" and "Delete" buttons, registered under the editor's names.
    std::unique_ptr<PatchDialogs> patchDialogs;
    juce::ImageButton makerSiteButton;
    QmSlider graskKnob, hpCutKnob, hpResKnob, lpCutKnob, lpResKnob, satDriveKnob, satToneKnob, widthKnob, noiseKnob,
        mixKnob, outputKnob, wfFoldKnob, wfSymmetryKnob, splitCutKnob, splitResKnob, vibratoDepthKnob,
        tremoloShapeKnob, wowFlutterKnob, chorusKnob, reverbSizeKnob, reverbMixKnob, flangerDepthKnob,
        flangerRateKnob, phaserDepthKnob, phaserRateKnob, combFreqKnob, combFeedbackKnob;
    juce::TextButton oversampleButton, antiAliasButton, slowDelayButton, linkButton, freezeButton, quantizeButton,
        bypassAllButton;
    QmButton::FreezeButtonLookAndFeel freezeButtonLookAndFeel;
    QmButton::PhaseButtonLookAndFeel phaseButtonLookAndFeel;
    juce::TextButton noiseWidthBypassButton, tremoloBypassButton, highpassBypassButton, splitBypassButton,
        lowpassBypassButton, saturationBypassButton, wavefoldBypassButton, wowChorusBypassButton,
        reverbBypassButton, flangerBypassButton, phaserBypassButton, combBypassButton, limiterButton, autoGainButton;
    juce::TextButton noiseTremoloViewButton, highpassSplitViewButton, lowpassCombViewButton,
        saturationWavefoldViewButton, saturationAutoGainButton, wavefoldAutoGainButton, reverbFlangerViewButton,
        wowPhaserViewButton, splitFilterButton;
    GateSlider gateSlider;
    SpeedSlider speedSlider;
    DelayWidthSlider delayWidthSlider;
    SlewSlider slewSlider;
    VUMeter vuMeter;
    CaptionLabel graskLabel, hpCutLabel, hpResLabel, lpCutLabel, lpResLabel, satDriveLabel, satToneLabel, widthLabel,
        noiseLabel, mixLabel, outputLabel, wfFoldLabel, wfSymmetryLabel, splitCutLabel, splitResLabel,
        vibratoDepthLabel, tremoloShapeLabel;
    BorderedTextButton helpButton { "?" };
    BorderedImageButton settingsButton, randomButton;
    CaptionLabel wowFlutterLabel, chorusLabel, reverbSizeLabel, reverbMixLabel, flangerDepthLabel, flangerRateLabel,
        phaserDepthLabel, phaserRateLabel, combFreqLabel, combFeedbackLabel, gateLabel, speedLabel;
    juce::TextButton graskLfoViewButton { "K" }, graskLfoFreeButton { "f" }, graskLfoEditButton;
    CaptionLabel graskLfoRateLabel;
    std::array<juce::TextButton, 8> delayLeftStepButtons, delayRightStepButtons;
    QmSlider delayMixLeftKnob, delayMixRightKnob;
    CaptionLabel delayMixLeftLabel, delayMixRightLabel;
    juce::TextButton delayFreeButton { "f" };
    juce::Slider delayTimeLeftSlider, delayTimeRightSlider;
    CaptionLabel delayTimeLeftLabel, delayTimeRightLabel;

    // Every attachment is reset by the destructor before any control goes, whatever the
    // order of declaration.
    std::unique_ptr<SliderAttachment> graskAttachment, hpCutAttachment, hpResAttachment, lpCutAttachment,
        lpResAttachment, satDriveAttachment, satToneAttachment, widthAttachment, noiseAttachment, mixAttachment,
        outputAttachment, wfFoldAttachment, wfSymmetryAttachment, wowFlutterAttachment, chorusAttachment,
        reverbSizeAttachment, reverbMixAttachment, flangerDepthAttachment, flangerRateAttachment,
        phaserDepthAttachment, phaserRateAttachment, slewAttachment;
    std::unique_ptr<ButtonAttachment> oversampleAttachment, antiAliasAttachment, slowDelayAttachment, freezeAttachment,
        quantizeAttachment, bypassAllAttachment, noiseWidthBypassAttachment, tremoloBypassAttachment,
        highpassBypassAttachment, splitBypassAttachment, lowpassBypassAttachment, saturationBypassAttachment,
        wavefoldBypassAttachment, wowChorusBypassAttachment, reverbBypassAttachment, flangerBypassAttachment,
        phaserBypassAttachment, noiseTremoloViewAttachment, combBypassAttachment, lowpassCombViewAttachment,
        highpassSplitViewAttachment, saturationWavefoldViewAttachment, saturationAutoGainAttachment,
        wavefoldAutoGainAttachment, saturationLfoFreeAttachment, wavefoldLfoFreeAttachment,
        reverbFlangerViewAttachment, wowPhaserViewAttachment, splitFilterAttachment;
    std::unique_ptr<SliderAttachment> splitCutAttachment, splitResAttachment, vibratoDepthAttachment,
        tremoloShapeAttachment;
    std::unique_ptr<ButtonAttachment> limiterAttachment, autoGainAttachment;
    std::unique_ptr<SliderAttachment> gateAttachment, wowSpeedAttachment, delayWidthAttachment,
        graskLfoRateAttachment, graskLfoDepthAttachment, graskLfoPhaseShapeAttachment, delayMixLeftAttachment,
        delayMixRightAttachment;
    std::unique_ptr<ButtonAttachment> delayFreeAttachment;
    std::unique_ptr<SliderAttachment> delayTimeLeftAttachment, delayTimeRightAttachment, combFreqAttachment,
        combFeedbackAttachment;

    juce::TextButton lowpassLfoModeButton { "T" }, highpassLfoModeButton { "T" }, splitLfoModeButton { "T" },
        saturationLfoModeButton { "T" }, wavefoldLfoModeButton { "T" }, reverbLfoModeButton { "T" },
        flangerLfoModeButton { "T" }, phaserLfoModeButton { "T" }, combLfoModeButton { "T" },
        wowLfoModeButton { "T" }, noiseLfoModeButton { "T" };
    juce::TextButton lowpassLfoFreeButton { "f" }, highpassLfoFreeButton { "f" }, splitLfoFreeButton { "f" },
        saturationLfoFreeButton { "f" }, wavefoldLfoFreeButton { "f" }, reverbLfoFreeButton { "f" },
        flangerLfoFreeButton { "f" }, phaserLfoFreeButton { "f" }, combLfoFreeButton { "f" },
        wowLfoFreeButton { "f" }, noiseLfoFreeButton { "f" }, tremoloLfoFreeButton { "f" };
    juce::TextButton lowpassLfoEditButton, highpassLfoEditButton, splitLfoEditButton, saturationLfoEditButton,
        wavefoldLfoEditButton, reverbLfoEditButton, flangerLfoEditButton, phaserLfoEditButton, combLfoEditButton,
        wowLfoEditButton, noiseLfoEditButton, tremoloLfoEditButton;

    std::unique_ptr<BitcrushAlgoListener> algorithmListener;
    std::unique_ptr<LinkListener> linkListener;
    std::unique_ptr<DelayTimeListener> delayTimeLeftListener, delayTimeRightListener;
    std::unique_ptr<GraskLfoEnableListener> graskLfoEnableListener;
    // Made on the message thread, for the messages a tree replacement posts from any thread.
    juce::Component::SafePointer<BCAPE> selfForMessages;
    std::function<void (bool enabled, int editMode)> onGraskLfoViewChange;
    bool syncingDelayTimes = false, rightClickPending = false;
    // A settings save that fails is told once per editor, not at every change after it.
    bool settingsSaveFailureShown = false;
    // The delay control the user is changing now. Only the user's own changes reach the partner:
    // a host's, a patch load's or a refresh's change of one side leaves the other as it is.
    const juce::Slider* delayGestureSource = nullptr;
    DelayRightClickHandler delayRightClickHandler { *this };
    RandomizeRightClickHandler randomizeRightClickHandler { *this };
    float panelPulsePhase = 0.0f, wowCurvePhase = 0.0f;
    juce::Image backdropImage, scaledBackdropImage;
    UpdateChecker updateChecker;
    juce::Image logoImage;
    juce::ImageComponent logoComponent;
    // Decoded when a page is first shown, kept only at the window's size.
    HelpPages helpPageImages;
    juce::Image sunImage, moonImage;
    int helpPage = 0;
    std::vector<juce::Image> canFrames, bgLightFrames, bgDarkFrames, bgPbFrames;
    // The lists that hold only the frame shown at the start, and the decoding of their rest.
    std::vector<juce::Image>* canPreview = nullptr, *backgroundPreview = nullptr;
    std::unique_ptr<FrameSets::Decoder> canDecoder, backgroundDecoder;
    bool remainingFramesStarted = false;
    bool settingsVisible = false;
    // What the screens draw behind themselves: the backdrop while blur is on.
    BackdropSource screenBackdrop { [this] { return screenBackdropImage(); } };
    EditorScreenHost settingsHost { *this };
    SettingsOverlay settingsOverlay { settingsHost, desktopOpener };
    HelpOverlay helpOverlay;
    SplashOverlay splashOverlay { screenBackdrop, desktopOpener };
    bool splashVisible = true;
    UpdateOverlay updateOverlay { screenBackdrop, desktopOpener };
    BgAnimWarningOverlay bgAnimWarningOverlay { screenBackdrop };
    // The chain order the routing screen edits lives in the screen; the route button opens it.
    ChainOverlay chainOverlay { audioProcessor.apvts, screenBackdrop, [this] { routeButton.setButtonText ("route"); repaint(); } };
    AspectConstrainer aspectConstrainer;
    WindowSizing::ResizeRule resizeRule;
    std::unique_ptr<DisplayRefresh> displayRefresh;

private:
    void applyDefaultLook();
    void buildInventory();
    void addScreensHidden();
    void setUpScreens();
    void setUpImages();
    void setUpFrameSets();
    void setUpPatchBar();
    void setUpPatchLibrary();
    void wirePatchBar();
    void wireDelaySection();
    void wireGraskSection();
    void wireLfoPanels();
    void setUpMakerSite();
    void setUpGraskLfoRow();
    void setUpPanels();
    void addListeners();
    void removeListeners();
    void resetAttachments();
    void registerControl (const juce::String& memberName, juce::Component& component);
    void registerOtherControls();

    std::map<juce::String, juce::Component*> controlRegistry;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BCAPE)
};

/*
 * Lays out the editor under an optional notice bar and keeps the content's size equal to the
 * editor's drawn size plus the bar. A change to the editor's bounds or to the shared mute value
 * runs fitToEditor. Its setSize calls resized with fittingToEditor set, so the editor is only
 * moved then. Any other resize reshapes the editor within the editor's own constrainer.
 * EditorBoundsConstrainer applies that constrainer to window sizes by taking off the border that
 * borderAroundEditor reports and adding it back afterwards.
 */
#include "app/StandaloneContent.h"

#include <utility>

namespace
{
constexpr int noticeBarHeight = 30;
constexpr int noticeMargin = 5;
constexpr int noticeButtonWidth = 70;
constexpr const char* noticeText = "Audio input is muted to avoid feedback loop";
} // namespace

class StandaloneContent::Notice : public juce::Component
{
public:
    explicit Notice (std::function<void()> onSettings)
    {
        setOpaque (true);
        text.setColour (juce::Label::textColourId, juce::Colours::black);
        settings.onClick = std::move (onSettings);
        addAndMakeVisible (text);
        addAndMakeVisible (settings);
    }

    void paint (juce::Graphics& g) override
    {
        auto area = getLocalBounds();
        g.setColour (juce::Colours::darkgoldenrod);
        g.fillRect (area.removeFromBottom (1));
        g.setColour (juce::Colours::lightgoldenrodyellow);
        g.fillRect (area);
    }

    void resized() override
    {
        auto area = getLocalBounds().reduced (noticeMargin);
        settings.setBounds (area.removeFromRight (noticeButtonWidth));
        text.setBounds (area);
    }

private:
    juce::Label text { {}, noticeText };
    juce::TextButton settings { "Settings..." };
};

StandaloneContent::StandaloneContent (juce::AudioProcessor& p, juce::Value& muted, bool mayFeedBack,
                                      std::function<void()> showAudioSettings)
    : processor (p),
      notice (std::make_unique<Notice> (std::move (showAudioSettings))),
      editor (p.hasEditor() ? p.createEditorIfNeeded() : new juce::GenericAudioProcessorEditor (p))
{
    // Every move or resize of the editor refits the content to it.
    editor->addComponentListener (this);
    addAndMakeVisible (*editor);
    addChildComponent (*notice);
    if (mayFeedBack)
    {
        inputMuted.referTo (muted);
        inputMuted.addListener (this);
        noticeShown = inputMuted.getValue();
    }
    notice->setVisible (noticeShown);
    fitToEditor();
}

StandaloneContent::~StandaloneContent()
{
    // Stops listening first, so deleting the editor does not trigger a refit, and tells the
    // processor before its editor is deleted.
    editor->removeComponentListener (this);
    processor.editorBeingDeleted (editor.get());
    editor = nullptr;
}

void StandaloneContent::resized()
{
    auto area = getLocalBounds();
    notice->setBounds (area.removeFromTop (noticeHeight()));
    // The editor's position is set before its transform applies. With a scale of 2 and the notice
    // shown, the top-left (0, 30) becomes (0, 15), which the scale then draws at 30.
    const auto topLeft = area.getTopLeft().toFloat().transformedBy (editor->getTransform().inverted());
    // While fitting, the content was sized from the editor, so the editor is only moved. Reshaping
    // it here would start another fit.
    if (fittingToEditor)
        editor->setTopLeftPosition (topLeft.roundToInt());
    else
        editor->setBoundsConstrained (editor->getLocalArea (this, area.toFloat()).withPosition (topLeft).toNearestInt());
}

juce::ComponentBoundsConstrainer* StandaloneContent::getEditorConstrainer() const { return editor->getConstrainer(); }

juce::BorderSize<int> StandaloneContent::borderAroundEditor (juce::ResizableWindow& window) const
{
    juce::BorderSize<int> frame;
    if (auto* peer = window.getPeer())
        if (const auto size = peer->getFrameSizeIfPresent())
            frame = *size;
    return frame.addedTo (window.getContentComponentBorder()).addedTo (juce::BorderSize<int> { noticeHeight(), 0, 0, 0 });
}

void StandaloneContent::componentMovedOrResized (juce::Component&, bool, bool) { fitToEditor(); }

void StandaloneContent::valueChanged (juce::Value&)
{
    noticeShown = inputMuted.getValue();
    notice->setVisible (noticeShown);
    fitToEditor();
}

void StandaloneContent::fitToEditor()
{
    // Holds fittingToEditor true through setSize, so the resized it triggers takes the move-only
    // branch; the value goes back to false afterwards.
    const juce::ScopedValueSetter<bool> fitting (fittingToEditor, true);
    // The editor's bounds in this component's space, transform included. A 400 by 300 editor
    // scaled by 1.5 gives 600 by 450, which becomes 600 by 480 with the notice shown.
    const auto editorArea = getLocalArea (editor.get(), editor->getLocalBounds());
    setSize (editorArea.getWidth(), editorArea.getHeight() + noticeHeight());
}

int StandaloneContent::noticeHeight() const { return noticeShown ? noticeBarHeight : 0; }

void EditorBoundsConstrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                                           const juce::Rectangle<int>& limits, bool stretchingTop,
                                           bool stretchingLeft, bool stretchingBottom, bool stretchingRight)
{
    auto* editorConstrainer = content != nullptr ? content->getEditorConstrainer() : nullptr;
    if (editorConstrainer == nullptr)
    {
        ComponentBoundsConstrainer::checkBounds (bounds, previous, limits, stretchingTop, stretchingLeft,
                                                 stretchingBottom, stretchingRight);
        return;
    }
    const auto border = content->borderAroundEditor (window);
    const auto requested = bounds;
    // The editor's constrainer sees sizes without the frame, title bar and notice, and so do the
    // previous bounds passed to it.
    border.subtractFrom (bounds);
    editorConstrainer->checkBounds (bounds, border.subtractedFrom (previous), limits, stretchingTop, stretchingLeft,
                                    stretchingBottom, stretchingRight);
    border.addTo (bounds);
    // The edge that is not dragged stays where it was.
    bounds = bounds.withPosition (requested.getPosition());
    // For example, dragging only the left edge pins the right edge where it was, so a width cut by
    // the editor's constrainer moves the left edge instead.
    if (stretchingTop && ! stretchingBottom)
        bounds = bounds.withBottomY (previous.getBottom());
    if (! stretchingTop && stretchingBottom)
        bounds = bounds.withY (previous.getY());
    if (stretchingLeft && ! stretchingRight)
        bounds = bounds.withRightX (previous.getRight());
    if (! stretchingLeft && stretchingRight)
        bounds = bounds.withX (previous.getX());
}

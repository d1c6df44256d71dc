#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// What the application's window holds: the processor's editor, and above it, while the audio
// input is muted against a feedback loop, a notice with a way to the audio settings. It keeps
// its size to the editor's as the editor sizes itself.
class StandaloneContent : public juce::Component,
                          private juce::ComponentListener,
                          private juce::Value::Listener
{
public:
    // `inputMuted` is shared with the audio set-up; without a feedback loop (no input or no
    // output) the notice never shows.
    StandaloneContent (juce::AudioProcessor&, juce::Value& inputMuted, bool mayFeedBack,
                       std::function<void()> showAudioSettings);
    ~StandaloneContent() override;

    void resized() override;

    juce::ComponentBoundsConstrainer* getEditorConstrainer() const;
    // The window's frame, title bar and notice around the editor.
    juce::BorderSize<int> borderAroundEditor (juce::ResizableWindow&) const;

private:
    class Notice;

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void valueChanged (juce::Value&) override;
    void fitToEditor();
    int noticeHeight() const;

    juce::AudioProcessor& processor;
    std::unique_ptr<Notice> notice;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    juce::Value inputMuted;
    bool noticeShown = false;
    bool fittingToEditor = false;
};

// Lets a resize of the window take only sizes the editor's own constrainer allows, so the
// window is never set to a size the editor then corrects.
class EditorBoundsConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    explicit EditorBoundsConstrainer (juce::ResizableWindow& w) : window (w) {}

    void setContent (const StandaloneContent* c) { content = c; }

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                      const juce::Rectangle<int>& limits, bool stretchingTop, bool stretchingLeft,
                      bool stretchingBottom, bool stretchingRight) override;

private:
    juce::ResizableWindow& window;
    const StandaloneContent* content = nullptr;
};

#pragma once

#include "tests/ui/editor/EditorFixture.h"

// A press seen by one of the editor's right-button listeners.
inline void press (juce::MouseListener& listener, juce::Component& control, bool rightButton)
{
    const auto mods = rightButton ? juce::ModifierKeys::rightButtonModifier : juce::ModifierKeys::leftButtonModifier;
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), {}, juce::ModifierKeys (mods), 1.0f,
                                  0.0f, 0.0f, 0.0f, 0.0f, &control, &control, now, {}, now, 1, false);
    listener.mouseDown (event);
}

// An editor driven through its handlers, with the parameters read and set in their own units.
struct DrivenEditor : EditorFixture
{
    BCAPE& e() { return *editor; }
    juce::AudioProcessorValueTreeState& tree() { return processor.apvts; }

    float raw (const juce::String& id) { return tree().getRawParameterValue (id)->load(); }
    void set (const juce::String& id, float value)
    {
        auto* p = tree().getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }

    // A user's click on a toggle bound by an attachment: the attachment writes, then the handler runs.
    static void clickAttached (juce::Button& button) { button.setToggleState (! button.getToggleState(), juce::sendNotificationSync); }
};

// The modifier keys JUCE reports while a handler runs, put back when the test step ends.
struct HeldModifiers
{
    explicit HeldModifiers (int flags) { juce::ModifierKeys::currentModifiers = juce::ModifierKeys (flags); }
    ~HeldModifiers() { juce::ModifierKeys::currentModifiers = saved; }
    juce::ModifierKeys saved = juce::ModifierKeys::currentModifiers;
};

template <typename Buttons>
int litIndex (const Buttons& buttons)
{
    int lit = -1;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].getToggleState())
            lit = lit == -1 ? static_cast<int> (i) : -2; // more than one lit reads as -2
    return lit;
}

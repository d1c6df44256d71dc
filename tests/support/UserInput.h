#pragma once

#include "support/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Keys and clicks as a user's arrive: the window system hands each to the window's peer, which
// gives a key to the focused component and on up through its parents, their key listeners and
// the command manager, and a click to the component under the pointer. The window must be on
// the (virtual) desktop.
namespace userinput
{
// Waits until the keyboard focus is inside the window, asking the window system for it as JUCE
// does when the window is activated: another test process on the same display may have taken
// it, and JUCE then hands it back to the component that last had it.
inline bool focusInside (juce::Component& window)
{
    auto* peer = window.getPeer();
    return peer != nullptr && pumpMessagesUntil ([&] {
        auto* focus = juce::Component::getCurrentlyFocusedComponent();
        if (focus != nullptr && (focus == &window || window.isParentOf (focus)))
            return true;
        peer->grabFocus();
        return false;
    }, patientDeadlineMs);
}

// One key press into the window; false when the window never had the focus or nothing used the key.
inline bool press (juce::Component& window, const juce::KeyPress& key)
{
    return focusInside (window) && window.getPeer()->handleKeyPress (key);
}

// Types text key by key, each character as the key that makes it.
inline bool type (juce::Component& window, const juce::String& text)
{
    for (const auto c : text)
        if (! press (window, juce::KeyPress ((int) c, juce::ModifierKeys(), c)))
            return false;
    return true;
}

// A press and release of the left button at a point of the window.
inline void click (juce::Component& window, juce::Point<float> at)
{
    auto* peer = window.getPeer();
    jassert (peer != nullptr);
    const auto touch = juce::MouseInputSource::InputSourceType::mouse;
    const auto time = juce::Time::currentTimeMillis();
    const auto left = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    peer->handleMouseEvent (touch, at, left, juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation, time);
    peer->handleMouseEvent (touch, at, juce::ModifierKeys(), juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation, time);
}

// A click at the centre of a component inside the window.
inline void click (juce::Component& window, juce::Component& target)
{
    click (window, window.getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat());
}

// A component shown as a window of its own and activated as a user's window is; it leaves
// the desktop with this object.
class DesktopWindow
{
public:
    explicit DesktopWindow (juce::Component& c) : component (c)
    {
        component.addToDesktop (0);
        component.setVisible (true);
        component.toFront (true);
    }
    ~DesktopWindow() { component.removeFromDesktop(); }

    DesktopWindow (const DesktopWindow&) = delete;
    DesktopWindow& operator= (const DesktopWindow&) = delete;

private:
    juce::Component& component;
};
} // namespace userinput

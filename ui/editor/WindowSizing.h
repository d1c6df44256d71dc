#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

// The window is drawn at any 4:3 size from 640 x 480 to 2560 x 1920; these pieces keep it there.
namespace WindowSizing
{
inline constexpr int minimumWidth = 640, minimumHeight = 480;
inline constexpr int maximumWidth = 2560, maximumHeight = 1920;

struct Size
{
    int width = 0, height = 0;
    auto operator<=> (const Size&) const = default;
};

// A width rounded down to a multiple of 4 and clamped to the legal range, with the height
// that makes it 4:3 (the current height plays no part).
Size snap (int width);

// What one resize asks of the editor: the snapped size it lays out at, whether to post a
// deferred resize to it and whether to save the settings.
struct Decision
{
    Size snapped;
    bool postResize = false;
    bool saveSettings = false;
};

// Decides, resize by resize, what the editor does. Every illegal size the user gives the
// window is snapped, but a window manager that refuses the snapped size (a maximised or
// tiled window) answers it with the size it was snapped from at once: that answer, which
// comes while no mouse button is held, gets no second request, so the window cannot bounce
// between the two for ever. The settings are saved once per distinct snapped size.
class ResizeRule
{
public:
    // How long after the window reached a snapped size a return to the very size it was
    // snapped from counts as the window manager's refusal rather than the user's resize.
    static constexpr double refusalMs = 1000.0;

    // storedSize is the editor's remembered window size; it is updated when the snapped size
    // differs. nowMs is a millisecond clock; mouseHeld tells that the user is dragging the
    // window's edge or corner, which sets the size the drag reached again at every move.
    Decision onResized (Size current, Size& storedSize, double nowMs, bool mouseHeld);

private:
    // The last request: the illegal size it came from, the snapped size it asked for, and
    // when the window reached that size; `open` while nothing else happened since.
    Size requestedFrom, requestedTo;
    double reachedMs = 0.0;
    bool open = false;
};

// Size limits for the host window; the 4:3 shape is the editor's own business.
class AspectConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    AspectConstrainer();
    ~AspectConstrainer() override;
};

// Resizes the editor later on the message thread, never from inside its own resized; does
// nothing when the editor is gone by then.
class DeferredResizeMessage : public juce::CallbackMessage
{
public:
    DeferredResizeMessage (juce::Component& editor, Size target);
    ~DeferredResizeMessage() override;

    void messageCallback() override;

private:
    juce::Component::SafePointer<juce::Component> editor;
    Size target;
};
} // namespace WindowSizing

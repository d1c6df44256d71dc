#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <set>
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

// Decides, resize by resize, what the editor does. A deferred resize is posted at most once
// from each illegal size towards one target, so a window manager that keeps refusing the
// snapped size (a maximised or tiled window) cannot bounce the window between the two for
// ever; the settings are saved once per distinct snapped size.
class ResizeRule
{
public:
    // storedSize is the editor's remembered window size; it is updated when the snapped size differs.
    Decision onResized (Size current, Size& storedSize);

private:
    Size postedTarget;
    std::set<Size> postedFrom;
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

/*
 * Keeps the editor at legal 4:3 sizes: snap picks the size, ResizeRule decides per resize whether
 * to ask for it and whether to save, and DeferredResizeMessage delivers the request later on the
 * message thread.
 */
#include "ui/editor/WindowSizing.h"

#include <algorithm>

namespace WindowSizing
{
namespace
{
constexpr int widthStep = 4;
} // namespace

Size snap (int width)
{
    // Width 1001 rounds down to 1000 and gets height 750; 3000 clamps to 2560 x 1920.
    const int snapped = std::clamp (width / widthStep * widthStep, minimumWidth, maximumWidth);
    return { snapped, 3 * snapped / 4 };
}

Decision ResizeRule::onResized (Size current, Size& storedSize, double nowMs, bool mouseHeld)
{
    Decision decision { snap (current.width) };
    if (decision.snapped == current)
    {
        // The requested size arriving is the request's own doing; any other size ends it.
        if (open && current == requestedTo)
            reachedMs = nowMs;
        else
            open = false;
    }
    else
    {
        // Refused only with no drag under way, the last request still open, the window back at
        // exactly the size that request snapped from, and within refusalMs of reaching the snapped
        // size; then nothing is posted and the request closes.
        const bool refused = ! mouseHeld && open && current == requestedFrom && decision.snapped == requestedTo
                             && nowMs - reachedMs < refusalMs;
        decision.postResize = ! refused;
        open = ! refused;
        requestedFrom = current;
        requestedTo = decision.snapped;
        reachedMs = nowMs;
    }

    if (decision.snapped != storedSize)
    {
        storedSize = decision.snapped;
        decision.saveSettings = true;
    }
    return decision;
}

AspectConstrainer::AspectConstrainer() { setSizeLimits (minimumWidth, minimumHeight, maximumWidth, maximumHeight); }

AspectConstrainer::~AspectConstrainer() = default;

DeferredResizeMessage::DeferredResizeMessage (juce::Component& editorToResize, Size size)
    : editor (&editorToResize), target (size)
{
}

DeferredResizeMessage::~DeferredResizeMessage() { editor = nullptr; }

void DeferredResizeMessage::messageCallback()
{
    if (auto* e = editor.getComponent())
        e->setSize (target.width, target.height);
}
} // namespace WindowSizing

#include <gtest/gtest.h>

#include "ui/editor/WindowSizing.h"

#include <deque>
#include <memory>

using WindowSizing::Size;

TEST (WindowSizing, snapsTheWidthAndDerivesTheHeight)
{
    struct Case
    {
        int width;
        Size snapped;
    };
    for (const auto c : { Case { 1283, { 1280, 960 } }, Case { 500, { 640, 480 } }, Case { 3000, { 2560, 1920 } },
                          Case { 1000, { 1000, 750 } }, Case { 643, { 640, 480 } }, Case { 2563, { 2560, 1920 } } })
        EXPECT_EQ (WindowSizing::snap (c.width), c.snapped) << c.width;
}

TEST (WindowSizing, postsTowardsTheSnappedSizeAndSavesOncePerSnappedSize)
{
    struct Step
    {
        Size current;
        Size snapped;
        bool post, save;
    };
    WindowSizing::ResizeRule rule;
    Size stored { 1280, 960 };
    for (const auto& s : { Step { { 1283, 1000 }, { 1280, 960 }, true, false },
                           Step { { 1280, 960 }, { 1280, 960 }, false, false },
                           Step { { 500, 700 }, { 640, 480 }, true, true },
                           Step { { 640, 480 }, { 640, 480 }, false, false },
                           Step { { 640, 480 }, { 640, 480 }, false, false },
                           Step { { 3000, 100 }, { 2560, 1920 }, true, true },
                           Step { { 1000, 900 }, { 1000, 750 }, true, true },
                           Step { { 1000, 750 }, { 1000, 750 }, false, false } })
    {
        SCOPED_TRACE (juce::String (s.current.width) + " x " + juce::String (s.current.height));
        const auto d = rule.onResized (s.current, stored, 0.0, false);
        EXPECT_EQ (d.snapped, s.snapped);
        EXPECT_EQ (d.postResize, s.post);
        EXPECT_EQ (d.saveSettings, s.save);
        EXPECT_EQ (stored, s.snapped);
    }
}

namespace
{
// An editor in a window whose manager refuses every size but the one it was tiled to: each
// size the editor asks for is answered with the tiled size again, as a maximised window does.
class RefusedEditor : public juce::Component
{
public:
    void resized() override
    {
        const auto d = rule.onResized ({ getWidth(), getHeight() }, stored, nowMs, false);
        if (d.postResize)
            queue.push_back (std::make_unique<WindowSizing::DeferredResizeMessage> (*this, d.snapped));
        saves += d.saveSettings ? 1 : 0;
        if (getWidth() != tiled.width || getHeight() != tiled.height)
            refusals.push_back (tiled);
    }

    WindowSizing::ResizeRule rule;
    Size stored { 1280, 960 };
    Size tiled { 1283, 1000 };
    double nowMs = 0.0;
    std::deque<std::unique_ptr<WindowSizing::DeferredResizeMessage>> queue;
    std::deque<Size> refusals;
    int saves = 0;
};
} // namespace

TEST (WindowSizing, aWindowManagerThatRefusesTheSnappedSizeGetsOneRequestAndNoLoop)
{
    RefusedEditor editor;
    editor.setSize (1283, 1000);
    int posted = 0;
    // Run the message queue as JUCE would, the window manager answering each resize.
    for (int turn = 0; turn < 100 && (! editor.queue.empty() || ! editor.refusals.empty()); ++turn)
    {
        if (! editor.queue.empty())
        {
            ++posted;
            auto message = std::move (editor.queue.front());
            editor.queue.pop_front();
            message->messageCallback();
        }
        if (! editor.refusals.empty())
        {
            const auto s = editor.refusals.front();
            editor.refusals.pop_front();
            editor.setSize (s.width, s.height);
        }
    }
    EXPECT_EQ (posted, 1);
    EXPECT_TRUE (editor.queue.empty());
    EXPECT_EQ (editor.getWidth(), 1283);
    EXPECT_EQ (editor.saves, 0); // 1280 x 960 was stored already

    // A drag to another illegal size is a new request.
    editor.tiled = { 1500, 1000 };
    editor.setSize (1500, 1000);
    EXPECT_EQ (editor.queue.size(), 1u);
    EXPECT_EQ (editor.saves, 1);
}

// A window manager that takes every size it is asked for: each deferred resize runs at once.
TEST (WindowSizing, everyIllegalSizeTheUserGivesIsSnappedAgain)
{
    WindowSizing::ResizeRule rule;
    Size stored { 1280, 960 };
    double nowMs = 0.0;
    // The user's size, then the snapped one the posted request gives, a tenth of a second apart.
    bool mouseHeld = false;
    const auto userResizes = [&] (Size size)
    {
        nowMs += 100.0;
        const auto d = rule.onResized (size, stored, nowMs, mouseHeld);
        if (d.postResize)
        {
            EXPECT_FALSE (rule.onResized (d.snapped, stored, nowMs + 1.0, mouseHeld).postResize);
        }
        return d.postResize;
    };

    // The same size twice, seconds apart (a window manager's own resize of a window).
    EXPECT_TRUE (userResizes ({ 1283, 1000 }));
    nowMs += 3000.0;
    EXPECT_TRUE (userResizes ({ 1283, 1000 }));

    // A drag of the bottom edge down by 30 pixels and up by 21: each height on the way is
    // snapped, those it passed on the way down too, and one the drag sets again at once
    // (a sideways move).
    mouseHeld = true;
    for (int h = 961; h <= 990; ++h)
        EXPECT_TRUE (userResizes ({ 1280, h })) << h;
    for (int h = 989; h >= 969; --h)
        EXPECT_TRUE (userResizes ({ 1280, h })) << h;
    EXPECT_TRUE (userResizes ({ 1280, 969 }));
    EXPECT_EQ (stored, (Size { 1280, 960 }));
}

TEST (WindowSizing, aDeferredResizeSetsTheSizeOnlyWhileTheEditorLives)
{
    auto editor = std::make_unique<juce::Component>();
    editor->setSize (1283, 1000);
    WindowSizing::DeferredResizeMessage live (*editor, { 1280, 960 });
    live.messageCallback();
    EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, 1280, 960));

    WindowSizing::DeferredResizeMessage late (*editor, { 640, 480 });
    editor.reset();
    late.messageCallback(); // nothing to resize, nothing happens
}

TEST (WindowSizing, theConstrainerHoldsTheSizeLimitsAndNoAspectRatio)
{
    WindowSizing::AspectConstrainer c;
    EXPECT_EQ (c.getMinimumWidth(), 640);
    EXPECT_EQ (c.getMinimumHeight(), 480);
    EXPECT_EQ (c.getMaximumWidth(), 2560);
    EXPECT_EQ (c.getMaximumHeight(), 1920);
    EXPECT_EQ (c.getFixedAspectRatio(), 0.0);
}

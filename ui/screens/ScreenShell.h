#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class BCAPE;

// A full-window screen without content yet: it takes the editor's bounds and lets every
// click through to the panel below.
class ScreenShell : public juce::Component
{
public:
    explicit ScreenShell (BCAPE& editor);
    ~ScreenShell() override;

    BCAPE& owner;
};

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// An invisible click catcher over the window while a help page shows: each click turns to
// the next page, and the click after the last closes the help.
class HelpOverlay : public juce::Component
{
public:
    static constexpr int lastPage = 3;

    HelpOverlay();
    ~HelpOverlay() override;

    // Shows page 1, in front with focus.
    void open();
    // Back to no page, hidden; nothing is reported.
    void dismiss();

    // The page shown: 0 for none, 1 to lastPage.
    int getPage() const noexcept { return page; }

    // Runs whenever the page changed by open or by a click; 0 means the help closed.
    std::function<void (int page)> onPageChanged;

    void mouseDown (const juce::MouseEvent&) override;

private:
    void report();

    int page = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpOverlay)
};

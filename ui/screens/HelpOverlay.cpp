/*
 * Steps the help overlay through its pages. open starts at page 1 and each click moves on one
 * page. Every change reaches onPageChanged except a direct call to dismiss.
 */
#include "ui/screens/HelpOverlay.h"

HelpOverlay::HelpOverlay()
{
    setInterceptsMouseClicks (true, false);
    setVisible (false);
}

HelpOverlay::~HelpOverlay() = default;

void HelpOverlay::open()
{
    page = 1;
    toFront (true);
    setVisible (true);
    report();
}

void HelpOverlay::dismiss()
{
    page = 0;
    setVisible (false);
}

void HelpOverlay::mouseDown (const juce::MouseEvent&)
{
    // After lastPage, dismiss resets page to 0, and the report below then passes 0 on, so a click
    // past the last page is still reported.
    if (++page > lastPage)
        dismiss();
    report();
}

void HelpOverlay::report()
{
    if (onPageChanged != nullptr)
        onPageChanged (page);
}

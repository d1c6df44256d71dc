/*
 * Passes desktop open requests to DesktopOpener. When the Result it returns has failed, shows an
 * asynchronous warning box with a title for that kind of target and the opener's own error
 * message.
 */
#include "ui/screens/OpenerAlert.h"

#include "services/DesktopOpener.h"

namespace OpenerAlert
{
namespace
{
void sayIfFailed (const juce::Result& opened, const juce::String& title)
{
    if (opened.failed())
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, opened.getErrorMessage());
}
} // namespace

void openFolder (DesktopOpener& opener, const juce::File& folder) { sayIfFailed (opener.openFolder (folder), folderTitle); }

void openAddress (DesktopOpener& opener, const juce::String& address)
{
    sayIfFailed (opener.openAddress (address), addressTitle);
}
} // namespace OpenerAlert

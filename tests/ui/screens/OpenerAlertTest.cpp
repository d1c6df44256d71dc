/*
 * Checks that every editor button that hands a folder or an address to the desktop reports a
 * failing opener with the same warning alert. The FakeOpener is built to exit with openerFailure.
 * Each case clicks one button, pumps messages until an AlertWindow is modal, and compares its
 * title, icon and the end of its text. It then closes the alert and waits until it is gone, and
 * closes any patch dialog the case opened, so the next case starts with nothing modal.
 */
#include <gtest/gtest.h>

#include "support/FakeOpener.h"
#include "support/MessagePump.h"
#include "ui/editor/EditorFixture.h"
#include "ui/screens/OpenerAlert.h"
#include "ui/screens/PatchDialogs.h"
#include "ui/screens/ScreenTestSupport.h"

namespace
{
// What xdg-open exits with when the desktop has no program to hand the folder or address to.
constexpr int openerFailure = 3;

// Scans every modal component, not just the top one, because in the load dialog case the dialog is
// modal as well.
juce::AlertWindow* shownAlert()
{
    auto* modal = juce::ModalComponentManager::getInstance();
    for (int i = 0; i < modal->getNumModalComponents(); ++i)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (modal->getModalComponent (i)))
            return alert;
    return nullptr;
}
} // namespace

// Every place that hands a folder or an address to the desktop says, in the same words, that
// the opener failed, and how.
TEST (OpenerAlert, EveryOpenerThatFailsSaysSoTheSameWay)
{
    EditorFixture f;
    auto& e = *f.editor;
    FakeOpener fake (openerFailure);
    e.desktopOpener = DesktopOpener (fake.script.getFullPathName(), FakeOpener::patientWaitMs);

    struct Case { const char* what; std::function<void()> act; const char* title; };
    const Case cases[] = {
        { "settings: patches", [&] { click (e.settingsOverlay.openPatchFolderButton); }, OpenerAlert::folderTitle },
        { "settings: quenmoor", [&] { click (e.settingsOverlay.openSettingsFolderButton); }, OpenerAlert::folderTitle },
        { "settings: maker's site", [&] { click (e.settingsOverlay.makerSiteLinkButton); }, OpenerAlert::addressTitle },
        { "settings: community", [&] { click (e.settingsOverlay.communityLinkButton); }, OpenerAlert::addressTitle },
        { "settings: personal site", [&] { click (e.settingsOverlay.personalSiteLinkButton); }, OpenerAlert::addressTitle },
        { "settings: get update", [&]
          {
              // Puts the settings screen in the state where an update was found, so the check
              // button opens the address instead of checking again.
              e.settingsOverlay.showUpdateCheckResult (true, true, "https://quenmoor.com/get/1.2");
              click (e.settingsOverlay.updateCheckButton);
          }, OpenerAlert::addressTitle },
        { "splash: site", [&] { click (e.splashOverlay.siteButton); }, OpenerAlert::addressTitle },
        { "splash: community", [&] { click (e.splashOverlay.communityButton); }, OpenerAlert::addressTitle },
        { "update notice: get update", [&]
          {
              e.updateOverlay.downloadUrl = "https://quenmoor.com/get/1.2";
              click (e.updateOverlay.getUpdateButton);
          }, OpenerAlert::addressTitle },
        { "the maker's logo", [&] { click (e.makerSiteButton); }, OpenerAlert::addressTitle },
        { "load dialog: View", [&]
          {
              e.patchDialogs->showLoad();
              click (e.patchDialogs->viewButton());
          }, OpenerAlert::folderTitle },
    };
    for (const auto& c : cases)
    {
        c.act();
        // The alert arrives through the message loop after the opener has run, so the test waits
        // for it instead of looking it up at once.
        ASSERT_TRUE (pumpMessagesUntil ([] { return shownAlert() != nullptr; }, patientDeadlineMs)) << c.what;
        auto* alert = shownAlert();
        EXPECT_EQ (alert->getName(), c.title) << c.what;
        EXPECT_EQ (alert->getAlertType(), juce::MessageBoxIconType::WarningIcon) << c.what;
        // The text must end with the script's file name and the exit code the FakeOpener was
        // given, here 3.
        EXPECT_TRUE (alert->getDescription().endsWith (fake.script.getFileName() + " failed with code 3.")) << c.what << ": " << alert->getDescription();
        // The SafePointer turns null once the alert is deleted, and the wait below watches for
        // that.
        const juce::Component::SafePointer<juce::AlertWindow> shown (alert);
        alert->exitModalState (0);
        pumpMessagesUntil ([&] { return shown == nullptr; }, patientDeadlineMs);
        // Only the load dialog case leaves a dialog open; closing it keeps the dialog from staying
        // modal into later cases.
        if (e.patchDialogs->isOpen())
            e.patchDialogs->openBox()->exitModalState (0);
        pumpMessagesUntil ([&] { return ! e.patchDialogs->isOpen(); }, patientDeadlineMs);
    }
}

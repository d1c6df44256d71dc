/*
 * Tests PatchDialogs, the load and save boxes over a patch library, through a fixture that counts
 * load and save reports and sends opening to the FakeOpener. Each test opens a dialog, drives its
 * browser or buttons, and closes it with close, which waits for the result to arrive through the
 * message loop. It then checks the files on disk, the processor's patch name and parameters, and
 * the default sans-serif typeface, which the dialogs swap for the mono face while open and put
 * back after. Delete questions are answered by key presses or button clicks. The destructor
 * dismisses any modal left over.
 */
#include "support/FakeOpener.h"
#include "services/PatchLibraryFixture.h"
#include "engine/processor/ParameterIds.h"
#include "services/DesktopOpener.h"
#include "support/MessagePump.h"
#include "support/UserInput.h"
#include "ui/controls/ControlPainting.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/screens/PatchDialogs.h"

namespace
{
// The face the default look and feel resolves for a plain font, showing which typeface is
// currently the default sans-serif one.
juce::Typeface* defaultSansFace()
{
    return juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont (juce::Font (12.0f)).get();
}

// Index 0 is the topmost modal component; null when nothing is modal.
juce::Component* topModal()
{
    return juce::ModalComponentManager::getInstance()->getModalComponent (0);
}

// Null when no modal alert has this title, so callers can wait for one to appear or to go.
juce::AlertWindow* alertTitled (const juce::String& title)
{
    for (int i = 0; i < juce::ModalComponentManager::getInstance()->getNumModalComponents(); ++i)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (juce::ModalComponentManager::getInstance()->getModalComponent (i)))
            if (alert->getName() == title)
                return alert;
    return nullptr;
}

// Depth-first search through all descendants; returns the first TextButton with exactly this text,
// or null.
juce::TextButton* buttonOf (juce::Component& parent, const juce::String& text)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* b = dynamic_cast<juce::TextButton*> (child); b != nullptr && b->getButtonText() == text)
            return b;
        if (auto* inner = buttonOf (*child, text))
            return inner;
    }
    return nullptr;
}

// Closes modals from the top down, waiting after each until it is no longer on top.
void dismissEveryModal()
{
    while (auto* c = topModal())
    {
        c->exitModalState (0);
        pumpMessagesUntil ([c] { return topModal() != c; }, patientDeadlineMs);
    }
}

struct PatchDialogsTest : PatchLibraryFixture
{
    PatchDialogsTest()
    {
        // The display face is made the default first, so the checks that the dialogs switch to the
        // mono face and back start from a known face.
        editor.setSize (1280, 960);
        useDisplayFace();
        dialogs.onPatchLoaded = [this] { ++loaded; };
        dialogs.onPatchSaved = [this] { ++saved; };
    }
    ~PatchDialogsTest() override { dismissEveryModal(); }

    static void useDisplayFace() { juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (getDisplayTypeface()); }

    // Closes the open dialog as its OK (1) or cancel (0) button would, and lets the result arrive.
    void close (int result)
    {
        // ASSERT in a void helper only returns from the helper, so the calling test carries on
        // after a failure here.
        auto* box = dialogs.openBox();
        ASSERT_NE (box, nullptr);
        box->exitModalState (result);
        // The dialog's result comes through the message loop, so the load or save it triggers has
        // happened only once isOpen turns false.
        ASSERT_TRUE (pumpMessagesUntil ([this] { return ! dialogs.isOpen(); }, patientDeadlineMs));
    }

    // Highlights an entry of the load browser once its folder has been read.
    void highlight (const juce::File& entry)
    {
        auto* browser = dialogs.openBrowser();
        ASSERT_NE (browser, nullptr);
        // The selection is tried again on each pump, because the entry can only be highlighted
        // once the browser has listed its folder.
        ASSERT_TRUE (pumpMessagesUntil ([&] {
            browser->getDisplayComponent()->setSelectedFile (entry);
            return browser->getHighlightedFile() == entry;
        }, patientDeadlineMs)) << entry.getFullPathName();
    }

    // Clicks "Delete" (a click arrives as a message) and returns the alert it opens.
    juce::AlertWindow* clickDeleteAndFind (const juce::String& title)
    {
        // triggerClick posts the click, so the alert appears only after messages are pumped;
        // returns null if it never does.
        dialogs.removeButton().triggerClick();
        pumpMessagesUntil ([&] { return alertTitled (title) != nullptr; }, patientDeadlineMs);
        return alertTitled (title);
    }

    // Declared in this order because the opener needs the script, and dialogs needs editor,
    // library and opener to be built first.
    FakeOpener fakeOpener;
    DesktopOpener opener { fakeOpener.script.getFullPathName(), FakeOpener::patientWaitMs };
    juce::Component editor;
    PatchDialogs dialogs { editor, library, opener };
    int loaded = 0, saved = 0;
};
} // namespace

TEST_F (PatchDialogsTest, loadDialogIsRootedAtThePatchFolderInItsLookWithItsButtons)
{
    // With the patch folder removed, opening the load dialog must create it and its user
    // subfolder.
    root.deleteRecursively();
    dialogs.showLoad();

    auto* box = dialogs.openBox();
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->getName(), "Load Patch");
    EXPECT_NE (dynamic_cast<FileDialogLookAndFeel*> (&box->getLookAndFeel()), nullptr);
    EXPECT_EQ (dialogs.openBrowser()->getRoot(), root);
    EXPECT_TRUE (root.getChildFile ("user").isDirectory());
    EXPECT_EQ (defaultSansFace(), getMonoTypeface().get());

    auto* content = box->getContentComponent();
    ASSERT_NE (content, nullptr);
    // Both buttons are 26 high and sit 34 above the content's bottom edge, which leaves 8 pixels
    // below them.
    const auto bottom = content->getHeight() - 34;
    EXPECT_EQ (dialogs.removeButton().getParentComponent(), content);
    EXPECT_EQ (dialogs.removeButton().getBounds(), juce::Rectangle<int> (10, bottom, 80, 26));
    EXPECT_EQ (dialogs.viewButton().getBounds(), juce::Rectangle<int> (100, bottom, 80, 26));

    // The click is posted, so the test waits for the FakeOpener's argument file before reading the
    // folder path.
    dialogs.viewButton().triggerClick();
    pumpMessagesUntil ([this] { return fakeOpener.argsFile.exists(); }, patientDeadlineMs);
    EXPECT_EQ (fakeOpener.recordedArguments(), "1|" + root.getFullPathName());

    // A patch written while the dialog is open appears in the library after it closes; cancelling
    // loads nothing.
    writePatch ("late.vorl");
    close (0);
    EXPECT_EQ (defaultSansFace(), getDisplayTypeface().get());
    EXPECT_EQ (relativePaths (library.files()), "late.vorl");
    EXPECT_EQ (loaded, 0);
}

TEST_F (PatchDialogsTest, confirmingTheLoadDialogLoadsTheChosenPatch)
{
    writePatch ("user/Bright.vorl", { { ParameterIds::mix, "0.3" } });
    dialogs.showLoad();
    // The name is relative to the browser's root, so it picks the patch inside user.
    dialogs.openBrowser()->setFileName ("user/Bright.vorl");

    close (1);

    // The loaded patch's name is its file name without the extension.
    EXPECT_EQ (processor.patchName, "Bright");
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 0.3f);
    EXPECT_EQ (loaded, 1);
}

TEST_F (PatchDialogsTest, saveDialogProposesTheNameAndWritesThePatchAsItWasWhenOpened)
{
    // mix is 0.6 when the dialog opens and 0.1 when it is confirmed; the saved file must hold 0.6.
    set (ParameterIds::mix, 0.6f);
    dialogs.showSave ("v1.2 lead");
    auto* content = dialogs.openBox()->getContentComponent();
    auto* newFolder = buttonOf (*content, "New Folder");
    ASSERT_NE (newFolder, nullptr);
    // In the save dialog, View sits 6 pixels to the right of New Folder.
    EXPECT_EQ (dialogs.viewButton().getX(), newFolder->getRight() + 6);
    // The proposed name gets the patch extension and sits in the patch root.
    EXPECT_EQ (dialogs.openBrowser()->getSelectedFile (0), root.getChildFile ("v1.2 lead.vorl"));
    EXPECT_EQ (defaultSansFace(), getMonoTypeface().get());

    set (ParameterIds::mix, 0.1f);
    close (1);

    EXPECT_EQ (saved, 1);
    EXPECT_EQ (processor.patchName, "v1.2 lead");
    EXPECT_EQ (defaultSansFace(), getDisplayTypeface().get());
    ASSERT_TRUE (library.load (root.getChildFile ("v1.2 lead.vorl")).wasOk());
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 0.6f);
}

TEST_F (PatchDialogsTest, aNameTypedWithoutTheExtensionAsksBeforeReplacingThePatchOfThatName)
{
    const auto existing = writePatch ("Lead.vorl", { { ParameterIds::mix, "0.2" } });
    dialogs.showSave ("x");
    // Typed without its extension, the name still targets Lead.vorl, so the replace question
    // appears.
    dialogs.openBrowser()->setFileName ("Lead");
    close (1);

    auto* question = alertTitled ("File already exists");
    ASSERT_NE (question, nullptr);
    // Escape declines, so nothing is written, no file named Lead appears, and the existing patch
    // keeps 0.2.
    ASSERT_TRUE (userinput::press (*question, juce::KeyPress (juce::KeyPress::escapeKey)));
    pumpMessagesUntil ([] { return alertTitled ("File already exists") == nullptr; }, patientDeadlineMs);

    EXPECT_EQ (saved, 0);
    EXPECT_FALSE (root.getChildFile ("Lead").exists());
    ASSERT_TRUE (library.load (existing).wasOk());
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 0.2f);
}

TEST_F (PatchDialogsTest, aSaveThatCannotBeWrittenSaysSoAndChangesNothing)
{
    dialogs.showSave ("x");
    // A path into a folder that does not exist cannot be written; a Save Failed alert follows and
    // the patch name stays the untitled one.
    dialogs.openBrowser()->setFileName ("missing folder/x.vorl");
    close (1);

    EXPECT_TRUE (pumpMessagesUntil ([] { return alertTitled ("Save Failed") != nullptr; }, patientDeadlineMs));
    EXPECT_EQ (saved, 0);
    EXPECT_EQ (processor.patchName, BCAP::untitledPatchName);
}

TEST_F (PatchDialogsTest, deleteAsksWithCancelAsTheDefaultAndMovesOnlyWhatIsConfirmed)
{
    const auto patch = writePatch ("Old.vorl");
    writePatch ("pack/a.vorl");
    dialogs.showLoad();
    highlight (patch);

    // Keys as a user's arrive: at the question's window, to its focused button, then its parents.
    for (const auto key : { juce::KeyPress::returnKey, juce::KeyPress::spaceKey, juce::KeyPress::escapeKey })
    {
        // Return, Space and Escape with the default focus each cancel, so the patch survives all
        // three rounds.
        auto* question = clickDeleteAndFind ("Delete patch?");
        ASSERT_NE (question, nullptr);
        ASSERT_TRUE (userinput::press (*question, juce::KeyPress (key))) << key;
        EXPECT_TRUE (pumpMessagesUntil ([] { return alertTitled ("Delete patch?") == nullptr; }, patientDeadlineMs)) << key;
        EXPECT_TRUE (patch.existsAsFile()) << key;
    }

    // Tab moves the focus to "Delete" on purpose; Space there still cancels, Return deletes.
    for (const auto key : { juce::KeyPress::spaceKey, juce::KeyPress::returnKey })
    {
        auto* question = clickDeleteAndFind ("Delete patch?");
        ASSERT_NE (question, nullptr);
        ASSERT_TRUE (userinput::press (*question, juce::KeyPress (juce::KeyPress::tabKey)));
        EXPECT_EQ (juce::Component::getCurrentlyFocusedComponent(), buttonOf (*question, "Delete"));
        ASSERT_TRUE (userinput::press (*question, juce::KeyPress (key))) << key;
        EXPECT_TRUE (pumpMessagesUntil ([] { return alertTitled ("Delete patch?") == nullptr; }, patientDeadlineMs)) << key;
        // The file is still there after the Space round and gone after the Return round.
        EXPECT_EQ (patch.existsAsFile(), key == juce::KeyPress::spaceKey) << key;
    }

    // The library is empty afterwards, because Old.vorl went in the loop above and pack takes its
    // patch with it.
    highlight (root.getChildFile ("pack"));
    auto* question = clickDeleteAndFind ("Delete directory?");
    ASSERT_NE (question, nullptr);
    buttonOf (*question, "Delete")->triggerClick();
    pumpMessagesUntil ([] { return alertTitled ("Delete directory?") == nullptr; }, patientDeadlineMs);
    EXPECT_FALSE (root.getChildFile ("pack").exists());
    EXPECT_TRUE (library.files().empty());
}

TEST_F (PatchDialogsTest, theUserFolderIsNeverOfferedForDeletion)
{
    dialogs.showLoad();
    // The user folder, created by showLoad, gets a Delete Failed alert instead of a question.
    highlight (root.getChildFile ("user"));

    EXPECT_NE (clickDeleteAndFind ("Delete Failed"), nullptr);
    EXPECT_EQ (alertTitled ("Delete directory?"), nullptr);
    EXPECT_TRUE (root.getChildFile ("user").isDirectory());
}

TEST_F (PatchDialogsTest, dialogsInTheirLook)
{
    writePatch ("Bass.vorl");
    writePatch ("user/Lead.vorl");
    controltest::Gallery gallery;

    dialogs.showLoad();
    highlight (root.getChildFile ("Bass.vorl"));
    // Each snapshot is taken while its box is open; the question sits over the load box, so it is
    // closed before the load box.
    gallery.add ("Load Patch", dialogs.openBox()->createComponentSnapshot (dialogs.openBox()->getLocalBounds()));
    auto* question = clickDeleteAndFind ("Delete patch?");
    ASSERT_NE (question, nullptr);
    gallery.add ("Delete patch?", question->createComponentSnapshot (question->getLocalBounds()));
    question->exitModalState (0);
    pumpMessagesUntil ([] { return alertTitled ("Delete patch?") == nullptr; }, patientDeadlineMs);
    close (0);

    gallery.startRow();
    dialogs.showSave ("UNTITLED PATCH");
    gallery.add ("Save Patch", dialogs.openBox()->createComponentSnapshot (dialogs.openBox()->getLocalBounds()));
    close (0);

    EXPECT_TRUE (gallery.write ("patch-dialogs.png").existsAsFile());
}

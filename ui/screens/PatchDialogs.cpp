/*
 * Runs the patch load and save choosers as asynchronous modal JUCE dialogs, one at a time. Each
 * dialog is built fresh into a Dialog of filter, browser and box, and is destroyed when its
 * callback fires. Opening a dialog switches the default sans-serif face to the mono face, and
 * every close path switches it back to the display face. The View and Delete buttons are shared
 * members that are placed into whichever content component is open. Callbacks hold a weak
 * reference, and load, save and delete go through PatchLibrary, with failures shown in warning
 * boxes.
 */
#include "ui/screens/PatchDialogs.h"

#include "services/PatchFiles.h"
#include "services/PatchLibrary.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/screens/OpenerAlert.h"

namespace
{
// Pixel geometry of the added buttons. The top of a button sits buttonBottomMargin above the
// content's bottom: with content 400 high, y is 366 and the button covers 366 to 392.
constexpr int buttonWidth = 80;
constexpr int buttonHeight = 26;
constexpr int buttonBottomMargin = 34;
constexpr int deleteButtonX = 10;
constexpr int viewButtonX = 100;
constexpr int buttonGap = 6;

// Sets the face on the default look and feel, which later text uses. Repainting every top-level
// desktop component makes text already drawn pick up the new face.
void useDefaultFace (const juce::Typeface::Ptr& face)
{
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (face);
    // What the windows drew in the other face (the main window's title bar) is drawn again.
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        desktop.getComponent (i)->repaint();
}

// Deleting is the one choice that must be made on purpose. JUCE focuses an alert's first button,
// and a focused button takes Return before any shortcut is looked at: "Cancel" comes first in the
// focus order instead, so Return and Space cancel until the user moves the focus to "Delete"
// (where Return deletes and Space still cancels).
void makeCancelTheDefault (juce::AlertWindow& alert)
{
    // Cancel gets the lower focus order, so it takes the first focus, while Delete can still be
    // reached by moving the focus.
    constexpr int cancelFocusOrder = 1, deleteFocusOrder = 2;
    for (auto* child : alert.getChildren())
    {
        auto* button = dynamic_cast<juce::TextButton*> (child);
        if (button == nullptr)
            continue;
        const bool cancel = button->getButtonText() == "Cancel";
        button->setExplicitFocusOrder (cancel ? cancelFocusOrder : deleteFocusOrder);
        // Space goes to Cancel as a shortcut as well, so Space cancels even while Delete has the
        // focus.
        if (cancel)
            button->addShortcut (juce::KeyPress (juce::KeyPress::spaceKey));
    }
}

void showProblem (const juce::String& title, const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, title, message);
}
} // namespace

// Released in reverse order of construction: the box refers to the browser, and the browser was
// given the filter, so neither is left pointing at a freed object.
void PatchDialogs::Dialog::close()
{
    box.reset();
    browser.reset();
    filter.reset();
}

// The two extra buttons are wired once here and reused by every dialog that is opened later.
PatchDialogs::PatchDialogs (juce::Component& p, PatchLibrary& l, DesktopOpener& o) : parent (p), library (l), opener (o)
{
    applyDialogColourScheme (look);
    revealButton.onClick = [this] { revealFolder(); };
    deleteButton.onClick = [this] { confirmDelete(); };
}

PatchDialogs::~PatchDialogs()
{
    // The delete alert goes first because its associated component is the load box, which is
    // closed below. If a dialog is still open, the display face is restored so the mono face does
    // not outlive the dialogs.
    deleteAlert.reset();
    if (isOpen())
        useDefaultFace (getDisplayTypeface());
    load.close();
    save.close();
}

juce::FileChooserDialogBox* PatchDialogs::openBox() const noexcept
{
    // At most one of the two boxes exists, because showLoad and showSave return early while isOpen
    // is true; load is checked first.
    return load.box != nullptr ? load.box.get() : save.box.get();
}

juce::FileBrowserComponent* PatchDialogs::openBrowser() const noexcept
{
    return load.browser != nullptr ? load.browser.get() : save.browser.get();
}

void PatchDialogs::open (Dialog& d, const juce::String& title, int browserFlags, const juce::File& initial,
                         bool warnBeforeOverwriting)
{
    // The mono face is set before the chooser is built, and d.close() drops anything left over
    // from an earlier run of the same dialog.
    useDefaultFace (getMonoTypeface());
    d.close();
    // The browser only lists files that match PatchFiles::pattern, and the box uses the dark
    // background and the dialog look.
    d.filter = std::make_unique<juce::WildcardFileFilter> (PatchFiles::pattern, juce::String(), juce::String());
    d.browser = std::make_unique<juce::FileBrowserComponent> (browserFlags, initial, d.filter.get(), nullptr);
    d.box = std::make_unique<juce::FileChooserDialogBox> (title, juce::String(), *d.browser, warnBeforeOverwriting, bgDark, nullptr);
    d.box->setLookAndFeel (&look);
    d.box->centreWithDefaultSize (&parent);
}

void PatchDialogs::placeButton (juce::TextButton& button, juce::Component& content, int x, const juce::String& tooltip)
{
    // The y position comes from the content's current height, so this must run after open has
    // centred and sized the box.
    button.setTooltip (tooltip);
    content.addAndMakeVisible (button);
    button.setBounds (x, content.getHeight() - buttonBottomMargin, buttonWidth, buttonHeight);
}

void PatchDialogs::showLoad()
{
    // A second request while any dialog is open is ignored rather than stacked.
    if (isOpen())
        return;

    // The user folder inside the patch root is created here if it is missing, before the browser
    // lists the root.
    library.rootFolder().getChildFile (PatchLibrary::userFolderName).createDirectory();
    open (load, "Load Patch", juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
          library.rootFolder(), false);

    if (auto* content = load.box->getContentComponent())
    {
        placeButton (deleteButton, *content, deleteButtonX, "Delete the selected patch file");
        placeButton (revealButton, *content, viewButtonX, "Reveal patch folder in file manager");
    }

    // deleteWhenDismissed is false because the box is owned by load.box. The weak reference turns
    // a callback that arrives after this object is destroyed into a no-op.
    load.box->enterModalState (true, juce::ModalCallbackFunction::create ([weak = juce::WeakReference<PatchDialogs> (this)] (int r) {
                                   if (weak != nullptr)
                                       weak->loadClosed (r);
                               }),
                               false);
}

void PatchDialogs::loadClosed (int result)
{
    // The display face comes back first. The selected file is read before load.close() destroys
    // the browser, and a result of 0 (cancelled) leaves chosen empty.
    useDefaultFace (getDisplayTypeface());
    const auto chosen = result != 0 && load.browser != nullptr ? load.browser->getSelectedFile (0) : juce::File();
    load.close();

    if (chosen != juce::File())
    {
        // A failed load shows the library's error message, and onPatchLoaded runs only when the
        // load succeeded.
        if (const auto loaded = library.load (chosen); loaded.failed())
            showProblem ("Load Failed", loaded.getErrorMessage());
        else if (onPatchLoaded)
            onPatchLoaded();
    }
    // The library is rescanned in every case, including a cancel or a failed load.
    library.scan();
}

void PatchDialogs::showSave (const juce::String& nameFieldText)
{
    if (isOpen())
        return;

    // The patch is captured when the dialog opens, not when it closes. The shared_ptr keeps it
    // alive through both the save callback and a possible overwrite prompt.
    std::shared_ptr<juce::XmlElement> patch = library.capture();
    open (save, "Save Patch", juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
          library.proposedFile (nameFieldText), true);

    if (auto* content = save.box->getContentComponent())
    {
        placeButton (revealButton, *content, viewButtonX, "Reveal patch folder in file manager");
        // If the chooser has a "New Folder" button, View moves to its right, buttonGap away and at
        // its height. Otherwise View stays at the bottom, at viewButtonX.
        for (auto* child : content->getChildren())
            if (auto* b = dynamic_cast<juce::TextButton*> (child); b != nullptr && b != &revealButton && b->getButtonText() == "New Folder")
                revealButton.setBounds (b->getRight() + buttonGap, b->getY(), buttonWidth, b->getHeight());
    }

    save.box->enterModalState (true, juce::ModalCallbackFunction::create ([weak = juce::WeakReference<PatchDialogs> (this), patch] (int r) {
                                   if (weak != nullptr)
                                       weak->saveClosed (r, patch);
                               }),
                               false);
}

void PatchDialogs::saveClosed (int result, std::shared_ptr<juce::XmlElement> patch)
{
    // As in loadClosed, the face is restored and the selection is read before save.close(). A
    // cancel (result 0) ends here without saving.
    useDefaultFace (getDisplayTypeface());
    const auto chosen = result != 0 && save.browser != nullptr ? save.browser->getSelectedFile (0) : juce::File();
    save.close();
    if (result == 0)
        return;

    // The chooser asked about the name as typed; the extension appended to it may name another
    // file that exists.
    const auto target = PatchFiles::withPatchExtension (chosen);
    // Example: the user types "Bass". chosen is Bass, and target is Bass with the patch extension.
    // If that file exists, the user is asked again. When the typed name already has the extension,
    // target equals chosen and the chooser's own warning has already covered it.
    if (chosen != juce::File() && target != chosen && target.existsAsFile())
    {
        juce::AlertWindow::showOkCancelBox (
            juce::MessageBoxIconType::WarningIcon, "File already exists",
            "There's already a file called: " + target.getFullPathName() + "\n\nAre you sure you want to overwrite it?",
            "Overwrite", "Cancel", nullptr,
            juce::ModalCallbackFunction::create ([weak = juce::WeakReference<PatchDialogs> (this), patch, target] (int r) {
                // Only "Overwrite" (a non-zero result) writes. Cancel drops the save silently, and
                // nothing is written if this object has gone.
                if (weak != nullptr && r != 0)
                    weak->write (*patch, target);
            }));
        return;
    }
    write (*patch, chosen);
}

void PatchDialogs::write (const juce::XmlElement& patch, const juce::File& chosen)
{
    // An empty file and a failed save give the same fixed message; the library's error text is not
    // shown here.
    if (chosen == juce::File() || library.save (patch, chosen).failed())
    {
        showProblem ("Save Failed", "Could not save the patch file.");
        return;
    }
    if (onPatchSaved)
        onPatchSaved();
}

void PatchDialogs::confirmDelete()
{
    // Deleting only works while the load dialog is open, and only one confirmation can be pending
    // at a time.
    if (load.browser == nullptr || deleteAlert != nullptr)
        return;
    // Uses the highlighted entry, which may be a directory. Nothing happens when nothing is
    // highlighted.
    const auto target = load.browser->getHighlightedFile();
    if (target == juce::File())
        return;
    // The library is asked whether the target may be removed before the user is asked, so a
    // refused entry never reaches the confirmation.
    if (const auto allowed = library.checkRemovable (target); allowed.failed())
    {
        showProblem ("Delete Failed", allowed.getErrorMessage());
        return;
    }

    deleteAlert = std::make_unique<juce::AlertWindow> (target.isDirectory() ? "Delete directory?" : "Delete patch?",
                                                       "Delete " + target.getFileName().quoted() + "?",
                                                       juce::MessageBoxIconType::NoIcon, load.box.get());
    // Delete returns 1 and Cancel returns 0, with Return and Escape as Cancel's shortcuts.
    // makeCancelTheDefault then rearranges the focus.
    deleteAlert->addButton ("Delete", 1);
    deleteAlert->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
    makeCancelTheDefault (*deleteAlert);
    deleteAlert->setLookAndFeel (&look);
    // The alert is owned by deleteAlert, so it is not deleted on dismissal. The callback carries
    // the target, so it does not depend on the browser's highlight at that point.
    deleteAlert->enterModalState (true, juce::ModalCallbackFunction::create ([weak = juce::WeakReference<PatchDialogs> (this), target] (int r) {
                                      if (weak != nullptr)
                                          weak->deleteClosed (r, target);
                                  }),
                                  false);
}

void PatchDialogs::deleteClosed (int result, const juce::File& target)
{
    // The alert is released first, so a new delete can be asked for even if this one fails.
    deleteAlert.reset();
    if (result != 1)
        return;

    // Only result 1 removes the entry. The browser is refreshed whether or not the removal
    // succeeded, so its list is reread either way.
    const auto removed = library.remove (target);
    if (load.browser != nullptr)
        load.browser->refresh();
    if (removed.failed())
        showProblem ("Delete Failed", removed.getErrorMessage());
}

void PatchDialogs::revealFolder()
{
    // Reveals the directory that the open browser currently shows. With no dialog open, View does
    // nothing.
    auto* browser = openBrowser();
    if (browser == nullptr)
        return;
    OpenerAlert::openFolder (opener, browser->getRoot());
}

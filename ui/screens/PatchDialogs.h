#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/controls/FileDialogLookAndFeel.h"

#include <functional>
#include <memory>

class DesktopOpener;
class PatchLibrary;

// The load and save dialogs of the patch library: JUCE file choosers rooted at the patch
// folder, in the file-dialog look, with "View" (the folder in the file manager) and, when
// loading, "Delete". They run modally and asynchronously; while one is open every default font
// uses the monospace face.
class PatchDialogs
{
public:
    PatchDialogs (juce::Component& parent, PatchLibrary&, DesktopOpener&);
    ~PatchDialogs();

    void showLoad();
    // Proposes a file named after the patch-name field; what is saved is the patch as it is now.
    void showSave (const juce::String& nameFieldText);
    bool isOpen() const noexcept { return load.box != nullptr || save.box != nullptr; }

    // Called after a patch was loaded or saved, for the editor to bring its controls and the
    // patch-name field in line.
    std::function<void()> onPatchLoaded, onPatchSaved;

    // The "Delete" button's action: asks before moving the highlighted entry to the trash.
    void confirmDelete();

    // What the tests reach: the open dialog box and its browser, the two extra buttons.
    juce::FileChooserDialogBox* openBox() const noexcept;
    juce::FileBrowserComponent* openBrowser() const noexcept;
    juce::TextButton& viewButton() noexcept { return revealButton; }
    juce::TextButton& removeButton() noexcept { return deleteButton; }

private:
    struct Dialog
    {
        std::unique_ptr<juce::WildcardFileFilter> filter;
        std::unique_ptr<juce::FileBrowserComponent> browser;
        std::unique_ptr<juce::FileChooserDialogBox> box;
        void close();
    };

    void open (Dialog&, const juce::String& title, int browserFlags, const juce::File& initial, bool warnBeforeOverwriting);
    void placeButton (juce::TextButton&, juce::Component& content, int x, const juce::String& tooltip);
    void loadClosed (int result);
    void saveClosed (int result, std::shared_ptr<juce::XmlElement> patch);
    void write (const juce::XmlElement& patch, const juce::File& chosen);
    void deleteClosed (int result, const juce::File& target);
    void revealFolder();

    juce::Component& parent;
    PatchLibrary& library;
    DesktopOpener& opener;
    FileDialogLookAndFeel look;
    juce::TextButton revealButton { "View" }, deleteButton { "Delete" };
    Dialog load, save;
    std::unique_ptr<juce::AlertWindow> deleteAlert;

    JUCE_DECLARE_WEAK_REFERENCEABLE (PatchDialogs)
    JUCE_DECLARE_NON_COPYABLE (PatchDialogs)
};

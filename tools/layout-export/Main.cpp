// Writes where the window's screens and the patch dialogs put the things a user clicks, as JSON,
// for a test that drives the real application with the mouse:
//   "screens": per screen, member -> [x, y, w, h] in pixels of a window of "window" size;
//   "dialogs": the load and save dialogs and the delete question, each part relative to the
//   dialog's own top-left corner (JUCE gives them a fixed size, whatever the window's).
// Usage: vorlash-layout-export OUT.json PATCH_FILE_NAME
// The delete question names its file and is as wide as its text: it is shown for a patch of
// that file name, made in the patch folder under HOME (point HOME at a scratch folder).
#include "services/AppFolders.h"
#include "tests/support/MessagePump.h"
#include "ui/editor/BCAPE.h"
#include "ui/screens/WindowScale.h"

#include "tests/support/BareDisplay.h"

#include <iostream>

namespace
{
constexpr int listWaitMs = 5000;

juce::var rect (juce::Rectangle<int> r)
{
    return juce::Array<juce::var> { r.getX(), r.getY(), r.getWidth(), r.getHeight() };
}

// Every visible button and the parts named below, relative to the top-level component `top`,
// keyed by what they read ("Open", "Cancel", "Delete").
juce::DynamicObject::Ptr dialogParts (juce::Component& top)
{
    juce::DynamicObject::Ptr parts = new juce::DynamicObject();
    parts->setProperty ("size", juce::Array<juce::var> { top.getWidth(), top.getHeight() });
    std::function<void (juce::Component&)> walk = [&] (juce::Component& c)
    {
        for (auto* child : c.getChildren())
        {
            if (! child->isVisible())
                continue;
            const auto area = top.getLocalArea (child->getParentComponent(), child->getBounds());
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                parts->setProperty (button->getButtonText(), rect (area));
            else if (auto* list = dynamic_cast<juce::ListBox*> (child))
            {
                parts->setProperty ("fileList", rect (area));
                parts->setProperty ("rowHeight", list->getRowHeight());
            }
            else if (auto* field = dynamic_cast<juce::TextEditor*> (child); field != nullptr && field->isEnabled())
                parts->setProperty ("filenameBox", rect (area));
            walk (*child);
        }
    };
    walk (top);
    return parts;
}

constexpr int backgroundSearchStep = 8;

juce::DynamicObject::Ptr members (std::initializer_list<std::pair<const char*, juce::Rectangle<int>>> list)
{
    juce::DynamicObject::Ptr out = new juce::DynamicObject();
    for (const auto& [name, bounds] : list)
        out->setProperty (name, rect (bounds));
    return out;
}

// A point where a press reaches the screen itself, no button of it, and so closes it.
juce::var backgroundPoint (juce::Component& screen)
{
    // Only a visible component answers where a press lands.
    const bool wasVisible = screen.isVisible();
    screen.setVisible (true);
    const auto restore = juce::ScopeGuard ([&] { screen.setVisible (wasVisible); });
    for (int y = screen.getHeight() / 2; y < screen.getHeight(); y += backgroundSearchStep)
        for (int x = screen.getWidth() / 2; x < screen.getWidth(); x += backgroundSearchStep)
            if (screen.getComponentAt (x, y) == &screen)
                return rect (juce::Rectangle<int> (x, y, 1, 1));
    return {};
}

bool pumpUntil (const std::function<bool()>& condition) { return pumpMessagesUntil (condition, listWaitMs); }

juce::DynamicObject::Ptr screens (BCAPE& e)
{
    auto& s = e.settingsOverlay;
    juce::DynamicObject::Ptr out = new juce::DynamicObject();
    out->setProperty ("settingsOverlay",
                      members ({ { "splashViewButton", s.splashViewButton.getBounds() },
                                 { "splashEnableButton", s.splashEnableButton.getBounds() },
                                 { "size50Button", s.size50Button.getBounds() },
                                 { "size100Button", s.size100Button.getBounds() },
                                 { "tooltipsButton", s.tooltipsButton.getBounds() },
                                 { "openPatchFolderButton", s.openPatchFolderButton.getBounds() },
                                 { "panicButton", s.panicButton.getBounds() } }).get());
    out->getProperty ("settingsOverlay").getDynamicObject()->setProperty ("background", backgroundPoint (s));
    auto& splash = e.splashOverlay;
    out->setProperty ("splashOverlay", members ({ { "closeButton", splash.closeButton.getBounds() },
                                                  { "dontShowAgainButton", splash.dontShowAgainButton.getBounds() } })
                                           .get());
    auto& chain = e.chainOverlay;
    out->setProperty ("chainOverlay", members ({ { "doneButton", chain.getDoneButtonBounds().toNearestInt() },
                                                 { "shuffleButton", chain.getShuffleButtonBounds().toNearestInt() } })
                                          .get());
    return out;
}

// The load dialog with the patch highlighted, and the question its "Delete" button asks.
bool addDeleteQuestion (BCAPE& e, juce::DynamicObject& dialogs, const juce::String& patchFileName)
{
    auto* browser = e.patchDialogs->openBrowser();
    juce::ListBox* list = nullptr;
    std::function<void (juce::Component&)> find = [&] (juce::Component& c)
    {
        for (auto* child : c.getChildren())
            if (auto* l = dynamic_cast<juce::ListBox*> (child))
                list = l;
            else
                find (*child);
    };
    find (*browser);
    if (list == nullptr || ! pumpUntil ([&] { return list->getModel()->getNumRows() > 0; }))
        return false;
    list->updateContent();
    for (int row = 0; row < list->getModel()->getNumRows(); ++row)
    {
        list->selectRow (row);
        if (browser->getHighlightedFile().getFileName() == patchFileName)
            break;
    }
    e.patchDialogs->confirmDelete();
    auto* question = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    if (question == nullptr || question == static_cast<juce::Component*> (e.patchDialogs->openBox()))
        return false;
    dialogs.setProperty ("deleteQuestion", dialogParts (*question).get());
    question->exitModalState (0);
    return true;
}

int exportLayout (const juce::File& out, const juce::String& patchFileName)
{
    AppSettings quiet;
    quiet.checkUpdatesOnStartup = false;
    quiet.splashEnabled = false;
    quiet.windowWidth = WindowScale::baseWidth;
    quiet.windowHeight = WindowScale::baseHeight;
    if (! quiet.writeTo (AppFolders::settingsFile()))
        return 1;
    AppFolders::patchFolder().createDirectory();
    AppFolders::patchFolder().getChildFile (patchFileName).replaceWithText ("<BCAPPatch/>");

    BCAP processor;
    BCAPE editor (processor);
    editor.setSize (WindowScale::baseWidth, WindowScale::baseHeight);
    editor.addToDesktop (0);

    juce::DynamicObject::Ptr root = new juce::DynamicObject();
    root->setProperty ("window", juce::Array<juce::var> { editor.getWidth(), editor.getHeight() });
    root->setProperty ("screens", screens (editor).get());

    juce::DynamicObject::Ptr dialogs = new juce::DynamicObject();
    editor.patchDialogs->showSave ("name");
    dialogs->setProperty ("save", dialogParts (*editor.patchDialogs->openBox()).get());
    editor.patchDialogs->openBox()->exitModalState (0);
    pumpUntil ([&] { return ! editor.patchDialogs->isOpen(); });

    editor.patchDialogs->showLoad();
    dialogs->setProperty ("load", dialogParts (*editor.patchDialogs->openBox()).get());
    const bool asked = addDeleteQuestion (editor, *dialogs, patchFileName);
    editor.patchDialogs->openBox()->exitModalState (0);
    pumpUntil ([&] { return ! editor.patchDialogs->isOpen(); });
    root->setProperty ("dialogs", dialogs.get());

    if (! asked || ! out.replaceWithText (juce::JSON::toString (juce::var (root.get()))))
        return 1;
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: vorlash-layout-export OUT.json PATCH_FILE_NAME\n";
        return 2;
    }
    baredisplay::prepare();
    juce::ScopedJuceInitialiser_GUI juceInit;
    const auto result = exportLayout (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]), argv[2]);
    if (result != 0)
        std::cerr << "vorlash-layout-export: could not lay out the screens and dialogs\n";
    return result;
}

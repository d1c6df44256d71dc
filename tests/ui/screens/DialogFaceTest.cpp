#include "services/PatchLibraryFixture.h"
#include "support/FakeOpener.h"
#include "support/MessagePump.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/screens/PatchDialogs.h"

namespace
{
juce::Typeface* defaultFace()
{
    return juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont (juce::Font (12.0f)).get();
}

// Notes, at each repaint a window asks for, whether JUCE's default face is then the display face.
struct FaceAtRepaint : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        ++repaints;
        lastInDisplayFace = defaultFace() == getDisplayTypeface().get();
        return false;
    }
    bool invalidate (const juce::Rectangle<int>&) override { return invalidateAll(); }
    void releaseResources() override {}

    int repaints = 0;
    bool lastInDisplayFace = false;
};
} // namespace

// The patch dialogs make the monospace face JUCE's default while they are open; a window
// drawn meanwhile (the main window's title bar, as it loses and regains the focus) is drawn
// again once the display face is back.
TEST_F (PatchLibraryFixture, AWindowDrawnDuringAFileDialogIsDrawnAgainInTheDisplayFace)
{
    juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (getDisplayTypeface());
    juce::DocumentWindow window ("Vorlash", bgDark, juce::DocumentWindow::closeButton);
    window.setSize (640, 480);
    window.setVisible (true);
    auto* faces = new FaceAtRepaint(); // the window owns it
    window.setCachedComponentImage (faces);

    FakeOpener fake;
    DesktopOpener opener { fake.script.getFullPathName(), FakeOpener::patientWaitMs };
    juce::Component editor;
    PatchDialogs dialogs { editor, library, opener };
    for (const bool save : { true, false })
    {
        if (save)
            dialogs.showSave ("name");
        else
            dialogs.showLoad();
        ASSERT_TRUE (dialogs.isOpen());
        window.repaint(); // drawn while the dialog is open
        ASSERT_FALSE (faces->lastInDisplayFace);
        faces->repaints = 0;
        dialogs.openBox()->exitModalState (0);
        ASSERT_TRUE (pumpMessagesUntil ([&] { return ! dialogs.isOpen(); }, patientDeadlineMs));
        EXPECT_EQ (defaultFace(), getDisplayTypeface().get());
        EXPECT_GT (faces->repaints, 0) << (save ? "save" : "load");
        EXPECT_TRUE (faces->lastInDisplayFace) << (save ? "save" : "load");
    }
}

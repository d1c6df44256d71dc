/*
 * Wires the patch bar's buttons to the PatchLibrary and PatchDialogs that setUpPatchLibrary
 * creates. wirePatchBar's lambdas dereference both pointers, so setUpPatchLibrary must run before
 * any button is clicked. Each successful load, step, init, save or mutation ends in
 * refreshAfterPatchChange, which copies the file list and folder from the library and then
 * refreshes the controls from state. RightClickHandler records whether the last press was a right
 * press, and the next random click consumes that flag.
 */
#include "ui/editor/BCAPE.h"

#include "services/AppFolders.h"
#include "ui/editor/ControlInventory.h"
#include "ui/editor/PatchRandomizer.h"
#include "ui/screens/OpenerAlert.h"

namespace
{
void reportLoadFailure (const juce::Result& result)
{
    // Asynchronous, so the caller returns at once; the box shows the library's error text.
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "Load Failed",
                                            result.getErrorMessage());
}
} // namespace

void BCAPE::RightClickHandler::mouseDown (const juce::MouseEvent& event)
{
    // Overwritten on every press, so a left press clears a right press that was still pending.
    owner.rightClickPending = event.mods.isRightButtonDown();
}

void BCAPE::setUpPatchLibrary()
{
    patchLibrary = std::make_unique<PatchLibrary> (audioProcessor, AppFolders::patchFolder());
    patchDialogs = std::make_unique<PatchDialogs> (*this, *patchLibrary, desktopOpener);
    patchDialogs->onPatchLoaded = [this] { refreshAfterPatchChange(); };
    patchDialogs->onPatchSaved = [this] { refreshAfterPatchChange(); };
    // The first scan fills patchFiles before any arrow or random click reads it.
    scanPatchFiles();
}

void BCAPE::wirePatchBar()
{
    loadButton.onClick = [this] { patchDialogs->showLoad(); };
    saveButton.onClick = [this] { patchDialogs->showSave (patchNameEditor.getText()); };
    prevPatchButton.onClick = [this] { stepPatch (-1); };
    nextPatchButton.onClick = [this] { stepPatch (1); };
    initButton.onClick = [this] { initPatch(); };
    randomButton.onClick = [this] { randomizePatch(); };
    // Every keystroke copies the name into the processor, not only a save.
    patchNameEditor.onTextChange = [this] { audioProcessor.patchName = patchNameEditor.getText(); };
    resyncButton.onClick = [this] { audioProcessor.requestLfoResync(); };
    makerSiteButton.onClick = [this] { OpenerAlert::openAddress (desktopOpener, ControlInventory::makerSiteAddress); };
}

void BCAPE::scanPatchFiles()
{
    patchLibrary->scan();
    patchFiles = patchLibrary->files();
}

void BCAPE::loadPatchFile (const juce::File& patchFile)
{
    if (const auto loaded = patchLibrary->load (patchFile); loaded.failed())
        reportLoadFailure (loaded);
    else
        refreshAfterPatchChange();
}

void BCAPE::stepPatch (int direction)
{
    // Rescans first, so files added or removed since the last scan count for this step.
    scanPatchFiles();
    // With no patch at all the arrows have nothing to say.
    if (patchFiles.empty())
        return;
    if (const auto stepped = patchLibrary->step (direction, navScope); stepped.failed())
        reportLoadFailure (stepped);
    else
        refreshAfterPatchChange();
}

void BCAPE::initPatch()
{
    patchLibrary->init();
    // The edit modes are cleared before the refresh, so the refresh runs with them already off.
    clearLfoEditModes();
    refreshAfterPatchChange();
}

void BCAPE::randomizePatch()
{
    // rightClickPending is passed by reference and the randomizer resets it. A loaded patch is
    // refreshed inside loadPatchFile; a failed load is reported there instead.
    const auto outcome = PatchRandomizer::randomizePatch (rightClickPending, patchLibrary->files(), audioProcessor.apvts,
                                                          juce::Random::getSystemRandom(),
                                                          [this] (const juce::File& file) { loadPatchFile (file); });
    // Only a mutation needs a refresh here; the nothing outcome changes no state.
    if (outcome == PatchRandomizer::Outcome::mutated)
        refreshAfterPatchChange();
}

void BCAPE::refreshAfterPatchChange()
{
    patchFiles = patchLibrary->files();
    currentPatchFolder = patchLibrary->currentFolder();
    refreshFromState();
}

/*
 * Keeps the patch folder and moves patches between it and the processor. scan caches the sorted
 * file list. load and step parse a file and swap it into the parameter state, init returns to
 * defaults, and save writes captured values out. remove sends an entry to the trash. load and save
 * set the shared state (the processor's patch name and the current folder) only after their work
 * succeeds, and save and remove then rescan. Saves and deletes are checked against the root by
 * real location, so a folder link cannot lead them out of it.
 */
#include "services/PatchLibrary.h"
#include "engine/processor/BCAP.h"
#include "services/DesktopTrash.h"
#include "services/PatchFiles.h"
#include "services/PatchTree.h"

#include <algorithm>

namespace
{
// Characters that would hide the file (a leading dot) or that trimming removes anyway.
juce::String legalPatchFileName (const juce::String& text)
{
    auto name = juce::File::createLegalFileName (text.trim()).trim();
    // Dots are stripped one at a time with the spaces after each: " . .bass" becomes "bass", and
    // text of nothing but dots and spaces ends empty.
    while (name.startsWithChar ('.'))
        name = name.substring (1).trimStart();
    return name;
}
} // namespace

PatchLibrary::PatchLibrary (BCAP& p, juce::File rootFolder) : processor (p), root (std::move (rootFolder)) {}

void PatchLibrary::scan()
{
    root.createDirectory();
    patchFiles = PatchFiles::findUnder (root);
}

juce::Result PatchLibrary::load (const juce::File& patchFile)
{
    // Parsing starts from the live values, so parameters the file leaves out keep theirs; a
    // failure returns here before anything is changed.
    auto parsed = PatchTree::fromPatchFile (patchFile, processor.apvts);
    if (parsed.result.failed())
        return parsed.result;

    processor.apvts.replaceState (parsed.tree);
    processor.resetDspState();
    processor.patchName = PatchFiles::nameOf (patchFile);
    current = patchFile.getParentDirectory();
    return juce::Result::ok();
}

juce::Result PatchLibrary::step (int direction, bool folderOnly)
{
    // An empty current folder (after init) or one deleted since then falls back to the whole root.
    const auto walkRoot = folderOnly && current.isDirectory() ? current : root;
    const auto walk = PatchFiles::findUnder (walkRoot);
    if (walk.empty())
        return juce::Result::fail ("There are no patches to step through.");

    const auto n = static_cast<int> (walk.size());
    // Wraps negative indexes too: with n = 5, wrap(-1) = (-1 % 5 + 5) % 5 = 4 and wrap(5) = 0.
    const auto wrap = [n] (int index) { return (index % n + n) % n; };
    const auto here = std::find_if (walk.begin(), walk.end(),
                                    [this] (const juce::File& f) { return PatchFiles::nameOf (f) == processor.patchName; });
    const bool placed = here != walk.end();
    // With no known position, +1 starts at the first file and -1 at the last; otherwise the walk
    // starts at the current patch's neighbour in that direction.
    const auto first = placed ? wrap (static_cast<int> (here - walk.begin()) + direction) : (direction > 0 ? 0 : n - 1);
    // A patch that does not load is stepped over; the patch in use is never reloaded over its
    // unsaved changes unless it is the only one.
    const auto candidates = placed && n > 1 ? n - 1 : n;
    auto outcome = juce::Result::ok();
    // With the current patch at index 1 of 4 and direction -1, the tries go to 0, 3 and 2, never
    // back to 1.
    for (int i = 0; i < candidates; ++i)
    {
        const auto loaded = load (walk[(size_t) wrap (first + i * direction)]);
        if (loaded.wasOk())
            return loaded;
        // Only the first failure is kept, the one for the patch the user actually stepped to.
        if (i == 0)
            outcome = loaded;
    }
    return outcome;
}

void PatchLibrary::init()
{
    for (auto* p : processor.getParameters())
        p->setValueNotifyingHost (p->getDefaultValue());
    processor.resetDspState();
    processor.patchName = BCAP::untitledPatchName;
    current = juce::File();
}

std::unique_ptr<juce::XmlElement> PatchLibrary::capture() const
{
    return PatchTree::fromLiveValues (processor.apvts).createXml();
}

juce::File PatchLibrary::proposedFile (const juce::String& nameFieldText) const
{
    auto name = legalPatchFileName (nameFieldText);
    if (name.isEmpty())
        name = untitledFileName;
    return root.getChildFile (name + PatchFiles::extension);
}

juce::Result PatchLibrary::save (const juce::XmlElement& patch, const juce::File& chosen)
{
    const auto target = PatchFiles::withPatchExtension (chosen);
    if (! PatchFiles::isInside (target, root))
        return juce::Result::fail ("Patches are saved inside the patch folder " + root.getFullPathName().quoted() + ".");
    if (target.isDirectory())
        return juce::Result::fail (target.getFileName().quoted() + " is a folder.");
    if (! PatchFiles::write (patch, target))
        return juce::Result::fail ("Could not write " + target.getFullPathName().quoted() + ".");

    processor.patchName = PatchFiles::nameOf (target);
    current = target.getParentDirectory();
    scan();
    return juce::Result::ok();
}

juce::Result PatchLibrary::checkRemovable (const juce::File& target) const
{
    // A dangling link fails exists() but is still an entry that can be removed.
    if (target == juce::File() || ! (target.exists() || target.isSymbolicLink()))
        return juce::Result::fail ("Nothing is selected.");
    // isInside refuses the root itself, which is what keeps the root from deletion.
    if (! PatchFiles::isInside (target, root))
        return juce::Result::fail ("Only what lies inside the patch folder can be deleted.");
    if (PatchFiles::realLocation (target) == PatchFiles::realLocation (root.getChildFile (userFolderName)))
        return juce::Result::fail ("The \"user\" folder stays.");
    return juce::Result::ok();
}

juce::Result PatchLibrary::remove (const juce::File& target)
{
    if (auto allowed = checkRemovable (target); allowed.failed())
        return allowed;

    // For a link, the link itself goes to the trash, not what it points to.
    const auto moved = DesktopTrash::moveToTrash (PatchFiles::realLocation (target));
    scan();
    return moved;
}

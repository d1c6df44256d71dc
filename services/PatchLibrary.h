#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

class BCAP;

// The patch folder and what is done with the patches in it: the sorted list, loading into the
// processor, stepping, the default patch, saving and deleting. It reaches the processor only
// through its parameter tree, its patch name and its reset request.
//
// Every operation that can fail returns why and then has changed nothing: no parameter, no
// name, no current folder, no file.
class PatchLibrary
{
public:
    static constexpr const char* untitledFileName = "Untitled";
    static constexpr const char* userFolderName = "user";

    // The real root is AppFolders::patchFolder(); tests hand in a scratch folder.
    PatchLibrary (BCAP& processor, juce::File rootFolder);

    const juce::File& rootFolder() const noexcept { return root; }
    // The folder of the patch last loaded or saved; empty at start and after init.
    const juce::File& currentFolder() const noexcept { return current; }

    // Creates the root when missing and lists every patch under it in patch order.
    void scan();
    const std::vector<juce::File>& files() const noexcept { return patchFiles; }

    // Replaces every parameter the file names with its value (the others keep theirs), repairs
    // a chain order that is not one of each stage, resets the effects and names the patch
    // after the file.
    juce::Result load (const juce::File& patchFile);

    // Loads the next (+1) or previous (-1) patch, read from disk afresh, wrapping at the ends and
    // stepping over patches that do not load (the first one's reason is returned when none does).
    // With folderOnly and a current folder, the walk stays inside that folder.
    juce::Result step (int direction, bool folderOnly);

    // Every parameter to its default, effects reset, "UNTITLED PATCH", no current folder. The
    // editor's own part (LFO panels out of their edit modes, the bar sliders re-attached) follows it.
    void init();

    // The patch as it stands now, every parameter with its value: what a save writes.
    std::unique_ptr<juce::XmlElement> capture() const;

    // The file a save proposes for the patch-name field's text: a legal name inside the root.
    juce::File proposedFile (const juce::String& nameFieldText) const;

    // Writes a captured patch to the chosen file (".vorl" appended when missing), which must
    // really lie inside the root (not through a folder link leading out of it); then the patch
    // takes the file's name and folder and the list is rescanned.
    juce::Result save (const juce::XmlElement& patch, const juce::File& chosen);

    // Whether remove would accept the target: an existing entry really inside the root (links
    // resolved), neither the root itself nor its "user" folder.
    juce::Result checkRemovable (const juce::File& target) const;
    // Moves a removable file, folder or link to the desktop's trash and rescans.
    juce::Result remove (const juce::File& target);

private:
    BCAP& processor;
    juce::File root;
    juce::File current;
    std::vector<juce::File> patchFiles;
};

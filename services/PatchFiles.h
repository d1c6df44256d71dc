#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The patch files on disk: what counts as one, how they are named, in which order they come,
// where they may be written and how.
namespace PatchFiles
{
inline constexpr const char* extension = ".vorl";
inline constexpr const char* pattern = "*.vorl";
// A save writes here first (a hidden name without the patch extension, so that a save cut
// short by a kill is never listed as a patch), then renames it over the patch.
inline constexpr const char* savingSuffix = ".saving";
// A walk stops after this many folder entries, so a huge or looping tree cannot stall the window.
inline constexpr int maxEntriesPerWalk = 20000;

// Every regular patch file under root, in any sub-folder, sorted by path relative to root (code
// point order, letter case significant). Folder links are followed, each real folder is visited
// once, under its own path when it lies in root's tree.
std::vector<juce::File> findUnder (const juce::File& root);

// A patch's name is its file name without the extension.
juce::String nameOf (const juce::File& patchFile);

// The file with the patch extension appended when its name does not end with it already:
// "v1.2 lead" keeps its dot and becomes "v1.2 lead.vorl".
juce::File withPatchExtension (const juce::File& file);

// Where an entry really is: its folder with every link resolved, then its own name (a link
// itself is not followed, so a link is where it lies).
juce::File realLocation (const juce::File& entry);

// True when file really lies somewhere below folder (never the folder itself), links resolved:
// a path through a folder link that leads out of folder is outside it.
bool isInside (const juce::File& file, const juce::File& folder);

// A regular file, or a link to one: never a folder, FIFO, device or socket.
bool isRegularFile (const juce::File& file);

// Writes the patch to its file atomically: the file holds either what it held or the whole patch.
bool write (const juce::XmlElement& patch, const juce::File& target);
} // namespace PatchFiles

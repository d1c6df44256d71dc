/*
 * Finds, names, locates and saves patch files. findUnder walks a folder tree, following folder
 * links only after the real tree and visiting each real folder once, then returns the matches
 * sorted by their path relative to the root. Location checks resolve links in the parent folder.
 * write saves through a dot-named sibling file that replaces the target only once the whole patch
 * has been written.
 */
#include "services/PatchFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace PatchFiles
{
namespace
{
namespace fs = std::filesystem;

fs::path pathOf (const juce::File& file)
{
    // Paths cross between juce::File and std::filesystem as UTF-8 bytes, so names outside ASCII
    // survive the trip.
    return fs::path (reinterpret_cast<const char8_t*> (file.getFullPathName().toRawUTF8()));
}

juce::File fileOf (const fs::path& path)
{
    const auto text = path.u8string();
    return juce::File (juce::String (juce::CharPointer_UTF8 (reinterpret_cast<const char*> (text.c_str()))));
}

// The folder with every link resolved (the parts that do not exist yet kept as written).
juce::File realFolder (const juce::File& folder)
{
    std::error_code error;
    const auto real = fs::weakly_canonical (pathOf (folder), error);
    // On any error the folder is used as given.
    return error ? folder : fileOf (real);
}

// The real tree first, without following links, then each folder link met on the way, so a
// folder of root's own tree is listed under its own path and a link back into it adds nothing.
class Walk
{
public:
    explicit Walk (const juce::File& r) : root (r) {}

    std::vector<juce::File> run()
    {
        // The root is treated as the first link, so its tree is walked before any link found in
        // it. Links found later are appended and walked in turn.
        links.push_back (root);
        for (size_t i = 0; i < links.size() && entries <= maxEntriesPerWalk; ++i)
            walkTree (links[i]);
        return std::move (found);
    }

private:
    void walkTree (juce::File top)
    {
        std::vector<juce::File> folders { top };
        while (! folders.empty() && entries <= maxEntriesPerWalk)
        {
            const auto folder = folders.back();
            folders.pop_back();
            std::error_code error;
            const auto real = fs::canonical (pathOf (folder), error);
            // Folders are keyed by their canonical path, so a link back into a walked tree adds
            // nothing and cycles end.
            if (error || ! visited.insert (real).second)
                continue;

            for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
            {
                // Once the entry count passes the limit, both this tree and the outer loop stop,
                // keeping what was found so far.
                if (++entries > maxEntriesPerWalk)
                    return;
                const auto& file = entry.getFile();
                if (entry.isDirectory())
                    (file.isSymbolicLink() ? links : folders).push_back (file);
                else if (file.getFileName().matchesWildcard (pattern, ! juce::File::areFileNamesCaseSensitive()) && isRegularFile (file))
                    found.push_back (file);
            }
        }
    }

    const juce::File root;
    std::set<fs::path> visited;
    std::vector<juce::File> links, found;
    int entries = 0;
};
} // namespace

std::vector<juce::File> findUnder (const juce::File& root)
{
    if (! root.isDirectory())
        return {};

    auto files = Walk (root).run();
    std::vector<std::pair<juce::String, size_t>> order;
    order.reserve (files.size());
    for (size_t i = 0; i < files.size(); ++i)
        order.emplace_back (files[i].getRelativePathFrom (root), i);
    // String::compare is case-sensitive, so "B" sorts before "a".
    std::sort (order.begin(), order.end(), [] (const auto& a, const auto& b) { return a.first.compare (b.first) < 0; });

    std::vector<juce::File> sorted;
    sorted.reserve (files.size());
    for (const auto& [path, index] : order)
        sorted.push_back (std::move (files[index]));
    return sorted;
}

juce::String nameOf (const juce::File& patchFile)
{
    return patchFile.getFileNameWithoutExtension();
}

juce::File withPatchExtension (const juce::File& file)
{
    // A name that already ends with the extension is kept as it is, so the extension is never
    // added twice.
    if (file.getFileName().endsWith (extension))
        return file;
    return file.getSiblingFile (file.getFileName() + extension);
}

juce::File realLocation (const juce::File& entry)
{
    // Only the parent is resolved, so an entry that is itself a link is located where the link
    // sits, not where it leads.
    return realFolder (entry.getParentDirectory()).getChildFile (entry.getFileName());
}

bool isInside (const juce::File& file, const juce::File& folder)
{
    return folder != juce::File() && file != juce::File() && realLocation (file).isAChildOf (realFolder (folder));
}

bool isRegularFile (const juce::File& file)
{
    std::error_code error;
    return fs::is_regular_file (pathOf (file), error);
}

bool write (const juce::XmlElement& patch, const juce::File& target)
{
    const auto saving = target.getSiblingFile ("." + target.getFileName() + savingSuffix);
    // What a save cut short left behind would otherwise be appended to.
    if (saving.isDirectory() || ! saving.deleteFile())
        return false;
    juce::TemporaryFile temporary (target, saving);
    {
        juce::FileOutputStream out (temporary.getFile());
        if (! out.openedOk())
            return false;
        patch.writeTo (out);
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    // The target changes only here; any failure above leaves it as it was.
    return temporary.overwriteTargetFileWithTemporary();
}
} // namespace PatchFiles

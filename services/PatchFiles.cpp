#include "services/PatchFiles.h"

#include <algorithm>

namespace PatchFiles
{
std::vector<juce::File> findUnder (const juce::File& root)
{
    struct Found
    {
        juce::String relativePath;
        juce::File file;
    };
    std::vector<Found> found;

    if (! root.isDirectory())
        return {};

    int entries = 0;
    for (const auto& entry : juce::RangedDirectoryIterator (root, true, "*", juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::noCycles))
    {
        if (++entries > maxEntriesPerWalk)
            break;
        const auto& file = entry.getFile();
        if (! entry.isDirectory() && file.getFileName().matchesWildcard (pattern, ! juce::File::areFileNamesCaseSensitive()))
            found.push_back ({ file.getRelativePathFrom (root), file });
    }

    std::sort (found.begin(), found.end(),
               [] (const Found& a, const Found& b) { return a.relativePath.compare (b.relativePath) < 0; });

    std::vector<juce::File> files;
    files.reserve (found.size());
    for (auto& f : found)
        files.push_back (std::move (f.file));
    return files;
}

juce::String nameOf (const juce::File& patchFile)
{
    return patchFile.getFileNameWithoutExtension();
}

juce::File withPatchExtension (const juce::File& file)
{
    if (file.getFileName().endsWith (extension))
        return file;
    return file.getSiblingFile (file.getFileName() + extension);
}

bool isInside (const juce::File& file, const juce::File& folder)
{
    return folder != juce::File() && file.isAChildOf (folder);
}
} // namespace PatchFiles

#include "services/PatchFiles.h"

#include <algorithm>
#include <filesystem>

namespace PatchFiles
{
namespace
{
namespace fs = std::filesystem;

fs::path pathOf (const juce::File& file)
{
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
    return error ? folder : fileOf (real);
}
} // namespace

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

juce::File realLocation (const juce::File& entry)
{
    return realFolder (entry.getParentDirectory()).getChildFile (entry.getFileName());
}

bool isInside (const juce::File& file, const juce::File& folder)
{
    return folder != juce::File() && file != juce::File() && realLocation (file).isAChildOf (realFolder (folder));
}
} // namespace PatchFiles

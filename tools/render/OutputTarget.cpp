/*
 * Decides which file an output path really names, and writes through a hidden temporary beside it.
 * resolveOutputTarget examines the path itself with lstat and follows a link only to a regular
 * file. ReplacingFile opens its temporary, the caller writes to stream(), and commit gives the
 * temporary the final mode and renames it over the target. The destructor removes a temporary that
 * was never renamed.
 */
#include "render/OutputTarget.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr mode_t newFileMode = 0666; // narrowed by the umask, as for any new file

OutputTarget refused (const juce::File& f, const char* why) { return { {}, f.getFullPathName() + ": " + why }; }
} // namespace

OutputTarget resolveOutputTarget (const juce::File& requested)
{
    const auto path = requested.getFullPathName();
    struct stat info {};
    if (lstat (path.toRawUTF8(), &info) != 0)
    {
        if (errno != ENOENT)
            return refused (requested, "cannot be examined");
        if (! requested.getParentDirectory().isDirectory())
            return refused (requested, "its folder does not exist");
        // A path that does not exist yet is accepted if its folder does.
        return { requested, {} };
    }

    if (S_ISLNK (info.st_mode))
    {
        char resolved[PATH_MAX];
        if (realpath (path.toRawUTF8(), resolved) == nullptr || stat (resolved, &info) != 0 || ! S_ISREG (info.st_mode))
            return refused (requested, "is a symbolic link that does not lead to a regular file");
        // The resolved path is returned, so the rename replaces the file the link leads to and
        // leaves the link in place.
        return { juce::File (juce::String::fromUTF8 (resolved)), {} };
    }

    if (S_ISDIR (info.st_mode))
        return refused (requested, "is a folder");
    if (! S_ISREG (info.st_mode))
        return refused (requested, "is not a regular file");
    return { requested, {} };
}

ReplacingFile::ReplacingFile (const juce::File& t) : target (t)
{
    struct stat info {};
    if (stat (target.getFullPathName().toRawUTF8(), &info) == 0)
        finalMode = info.st_mode & 07777;
    else
    {
        // umask can only be read by setting it, so it is set to zero and put straight back.
        const auto mask = umask (0);
        umask (mask);
        finalMode = newFileMode & ~mask;
    }

    // Created exclusively, so that two runs never write into one temporary file.
    temporary = target.getParentDirectory().getNonexistentChildFile ("." + target.getFileName() + "-partial", "", false);
    // O_EXCL fails if the name was taken after it was chosen; only the owner can read the
    // temporary until commit sets the final mode.
    const int fd = ::open (temporary.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return;
    ::close (fd);

    out = std::make_unique<juce::FileOutputStream> (temporary);
    if (out->failedToOpen())
        out.reset();
}

ReplacingFile::~ReplacingFile()
{
    out.reset();
    if (temporary.existsAsFile())
        temporary.deleteFile();
}

bool ReplacingFile::commit()
{
    if (out == nullptr)
        return false;
    out->flush();
    const bool written = out->getStatus().wasOk();
    out.reset();
    // After a successful rename the temporary is gone, so the destructor deletes nothing; a second
    // commit returns false because the stream was released.
    return written && chmod (temporary.getFullPathName().toRawUTF8(), finalMode) == 0
           && std::rename (temporary.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}

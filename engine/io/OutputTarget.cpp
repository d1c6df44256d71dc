/*
 * Writes a file by replacement: the content goes to a hidden temporary file beside the target and
 * is moved over the target only after a complete write, so a failed write leaves the old file as
 * it was. resolveOutputTarget first decides where a write may go, following a symbolic link to its
 * file and refusing folders and missing parent folders. Outside Windows it also refuses anything
 * that is not a regular file. isSameFile compares two paths by the file they name, and
 * ReplacingFile's destructor removes a temporary that was never committed.
 */
#include "engine/io/OutputTarget.h"

#ifndef JUCE_WINDOWS
 #include <cerrno>
 #include <climits>
 #include <cstdio>
 #include <cstdlib>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace
{
// A refusal has an empty file and an error that starts with the requested path.
OutputTarget refused (const juce::File& f, const char* why) { return { {}, f.getFullPathName() + ": " + why }; }

// Flushes and closes the stream; true when everything written reached the file.
bool closeWritten (std::unique_ptr<juce::FileOutputStream>& out)
{
    if (out == nullptr)
        return false;
    out->flush();
    // The status is read after the flush, so an error from the final write is counted too.
    const bool written = out->getStatus().wasOk();
    // The stream is closed before the caller moves or renames the file.
    out.reset();
    return written;
}

juce::File temporaryBeside (const juce::File& target)
{
    // A hidden name such as ".patch.xml-partial" in the target's folder; JUCE picks a variant if
    // that name is taken.
    return target.getParentDirectory().getNonexistentChildFile ("." + target.getFileName() + "-partial", "", false);
}
} // namespace

bool replaceWithXml (const juce::File& file, const juce::XmlElement& xml)
{
    const auto target = resolveOutputTarget (file);
    if (target.error.isNotEmpty())
        return false;
    ReplacingFile replacement (target.file);
    if (replacement.stream() == nullptr)
        return false;
    // Write errors are not checked here; they surface in commit through the stream's status.
    xml.writeTo (*replacement.stream());
    // When this fails or is never reached, the destructor removes the temporary and the target
    // stays as it was.
    return replacement.commit();
}

ReplacingFile::~ReplacingFile()
{
    // The stream is closed before its file is deleted.
    out.reset();
    // After a successful commit the temporary has been renamed, so nothing is left to delete.
    if (temporary.existsAsFile())
        temporary.deleteFile();
}

#ifdef JUCE_WINDOWS
// Windows has no FIFO or device under a file's path, and a rename does not replace: JUCE's
// own calls serve.
OutputTarget resolveOutputTarget (const juce::File& requested)
{
    const auto target = requested.isSymbolicLink() ? requested.getLinkedTarget() : requested;
    if (target.isDirectory())
        return refused (requested, "is a folder");
    if (! target.exists() && ! target.getParentDirectory().isDirectory())
        return refused (requested, "its folder does not exist");
    return { target, {} };
}

bool isSameFile (const juce::File& a, const juce::File& b)
{
    const auto real = [] (const juce::File& f) { return (f.isSymbolicLink() ? f.getLinkedTarget() : f).getFullPathName(); };
    // Paths are compared ignoring case, as Windows paths are.
    return real (a).equalsIgnoreCase (real (b));
}

ReplacingFile::ReplacingFile (const juce::File& t) : target (t), temporary (temporaryBeside (t))
{
    out = std::make_unique<juce::FileOutputStream> (temporary);
    if (out->failedToOpen())
        out.reset();
}

bool ReplacingFile::commit()
{
    // moveFileTo runs only after a complete write and replaces the target.
    return closeWritten (out) && temporary.moveFileTo (target);
}
#else
namespace
{
constexpr mode_t newFileMode = 0666; // narrowed by the umask, as for any new file
} // namespace

OutputTarget resolveOutputTarget (const juce::File& requested)
{
    const auto path = requested.getFullPathName();
    struct stat info {};
    // lstat examines a symbolic link itself rather than what it leads to.
    if (lstat (path.toRawUTF8(), &info) != 0)
    {
        // A missing file is a new target; any other failure to examine it is refused.
        if (errno != ENOENT)
            return refused (requested, "cannot be examined");
        if (! requested.getParentDirectory().isDirectory())
            return refused (requested, "its folder does not exist");
        return { requested, {} };
    }

    if (S_ISLNK (info.st_mode))
    {
        char resolved[PATH_MAX];
        // realpath resolves the whole chain of links, and a link to a missing file or a
        // non-regular file is refused; the resolved path is returned so the rename replaces the
        // linked file, not the link.
        if (realpath (path.toRawUTF8(), resolved) == nullptr || stat (resolved, &info) != 0 || ! S_ISREG (info.st_mode))
            return refused (requested, "is a symbolic link that does not lead to a regular file");
        return { juce::File (juce::String::fromUTF8 (resolved)), {} };
    }

    if (S_ISDIR (info.st_mode))
        return refused (requested, "is a folder");
    // FIFOs, devices and sockets are refused here.
    if (! S_ISREG (info.st_mode))
        return refused (requested, "is not a regular file");
    return { requested, {} };
}

bool isSameFile (const juce::File& a, const juce::File& b)
{
    struct stat infoA {}, infoB {};
    const bool aExists = stat (a.getFullPathName().toRawUTF8(), &infoA) == 0;
    const bool bExists = stat (b.getFullPathName().toRawUTF8(), &infoB) == 0;
    // Device and inode match for any two paths to one file, including hard links.
    if (aExists && bExists)
        return infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
    if (aExists != bExists)
        return false;

    // Neither file exists, so only the parent folder can be resolved, since realpath fails on a
    // missing path.
    const auto resolved = [] (const juce::File& f)
    {
        char folder[PATH_MAX];
        if (realpath (f.getParentDirectory().getFullPathName().toRawUTF8(), folder) == nullptr)
            return f.getFullPathName();
        return juce::File (juce::String::fromUTF8 (folder)).getChildFile (f.getFileName()).getFullPathName();
    };
    return resolved (a) == resolved (b);
}

ReplacingFile::ReplacingFile (const juce::File& t) : target (t)
{
    struct stat info {};
    // An existing target's permission bits, special bits included, are kept for its replacement.
    if (stat (target.getFullPathName().toRawUTF8(), &info) == 0)
        finalMode = info.st_mode & 07777;
    else
    {
        // The umask can only be read by setting it, so it is restored at once; with umask 022 a
        // new file gets 0644.
        const auto mask = umask (0);
        umask (mask);
        finalMode = newFileMode & ~mask;
    }

    // Created exclusively, so that two runs never write into one temporary file.
    temporary = temporaryBeside (target);
    // O_EXCL fails if the name exists, and the file starts as owner-only until commit sets
    // finalMode; on failure out stays null and replaceWithXml returns false.
    const int fd = ::open (temporary.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return;
    ::close (fd);

    out = std::make_unique<juce::FileOutputStream> (temporary);
    if (out->failedToOpen())
        out.reset();
}

bool ReplacingFile::commit()
{
    // The mode is set before the rename, so the target never appears with the temporary's
    // owner-only bits; rename then replaces the target in one step.
    return closeWritten (out) && chmod (temporary.getFullPathName().toRawUTF8(), (mode_t) finalMode) == 0
           && std::rename (temporary.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
}
#endif

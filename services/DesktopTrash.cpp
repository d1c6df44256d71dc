/*
 * Moves entries to the desktop trash. On Linux and the BSDs it writes the home trash itself: it
 * makes the trash folders, claims a free name by exclusively creating the info record, then
 * renames the entry into files, deleting the record again if the rename fails. Elsewhere it uses
 * JUCE's own trash move and then checks that the entry is gone.
 */
#include "services/DesktopTrash.h"

#if defined(JUCE_LINUX) || defined(JUCE_BSD)
 #include <cerrno>
 #include <cstdio>
 #include <cstdlib>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace DesktopTrash
{
juce::File homeTrash()
{
    const juce::String dataHome (std::getenv ("XDG_DATA_HOME"));
    if (juce::File::isAbsolutePath (dataHome))
        return juce::File (dataHome).getChildFile ("Trash");
    return juce::File ("~/.local/share/Trash");
}

#if defined(JUCE_LINUX) || defined(JUCE_BSD)
namespace
{
// A trashed entry is given up after this many names taken by others.
constexpr int maxNameAttempts = 1000;
constexpr mode_t privateFolder = 0700, privateFile = 0600;

// The path as the trash records it: a URI path, every byte escaped but the unreserved ones and "/".
juce::String escapedPath (const juce::String& path)
{
    juce::String escaped;
    for (const auto* p = path.toRawUTF8(); *p != 0; ++p)
    {
        const auto byte = static_cast<unsigned char> (*p);
        // Only ASCII letters, digits and the listed marks are kept. Every other byte, including
        // each byte of a multi-byte UTF-8 character, becomes %XX in upper-case hex, so a space
        // becomes %20.
        const auto kept = byte < 0x80 && (juce::CharacterFunctions::isLetterOrDigit (static_cast<char> (byte))
                                          || juce::String ("/-_.~!*'()").containsChar (static_cast<juce::juce_wchar> (byte)));
        if (kept)
            escaped << static_cast<char> (byte);
        else
            escaped << "%" << juce::String::toHexString (static_cast<int> (byte)).paddedLeft ('0', 2).toUpperCase();
    }
    return escaped;
}

bool makePrivateFolder (const juce::File& folder)
{
    // The parent is created first. A mkdir that fails because the folder appeared meanwhile still
    // counts if the folder is now a directory, and a folder that already exists keeps whatever
    // mode it has.
    return folder.isDirectory() || (folder.getParentDirectory().createDirectory()
                                    && (::mkdir (folder.getFullPathName().toRawUTF8(), privateFolder) == 0 || folder.isDirectory()));
}

// "name.vorl", then "name 2.vorl", "name 3.vorl"...; a folder's whole name is its stem.
juce::String nameFor (const juce::File& entry, int attempt)
{
    if (attempt == 1)
        return entry.getFileName();
    // For "bass.vorl", attempt 3 gives "bass 3.vorl"; a folder named "kit" gives "kit 3".
    const bool folder = entry.isDirectory();
    const auto stem = folder ? entry.getFileName() : entry.getFileNameWithoutExtension();
    return stem + " " + juce::String (attempt) + (folder ? juce::String() : entry.getFileExtension());
}

// Claims a name by creating its info file, which no other program may then take.
bool claim (const juce::File& info, const juce::String& record)
{
    // O_EXCL makes creation fail with EEXIST when the info file already exists, which is how a
    // taken name is told apart.
    const int fd = ::open (info.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL, privateFile);
    if (fd < 0)
        return false;
    const auto* bytes = record.toRawUTF8();
    const auto size = record.getNumBytesAsUTF8();
    const bool written = ::write (fd, bytes, size) == static_cast<ssize_t> (size);
    const bool closed = ::close (fd) == 0;
    // A record that was partly written or not closed is deleted so that it does not hold the name.
    if (! (written && closed))
        info.deleteFile();
    return written && closed;
}
} // namespace

juce::Result moveToTrash (const juce::File& entry)
{
    const auto failed = juce::Result::fail ("Could not move " + entry.getFileName().quoted() + " to the trash.");
    const auto trash = homeTrash();
    const auto files = trash.getChildFile ("files"), info = trash.getChildFile ("info");
    if (! makePrivateFolder (trash) || ! makePrivateFolder (files) || ! makePrivateFolder (info))
        return failed;

    const auto record = "[Trash Info]\nPath=" + escapedPath (entry.getFullPathName()) + "\nDeletionDate="
                        + juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S") + "\n";
    for (int attempt = 1; attempt <= maxNameAttempts; ++attempt)
    {
        const auto name = nameFor (entry, attempt);
        const auto infoFile = info.getChildFile (name + ".trashinfo"), trashed = files.getChildFile (name);
        if (trashed.exists() || trashed.isSymbolicLink())
            continue;
        if (! claim (infoFile, record))
        {
            // Only a name that another program took meanwhile moves on to the next attempt; any
            // other failure to create the record ends the move.
            if (errno == EEXIST)
                continue;
            return failed;
        }
        // rename moves the entry itself, so a link is moved rather than followed. It fails across
        // file systems, and the record is then removed and the entry stays in place.
        if (std::rename (entry.getFullPathName().toRawUTF8(), trashed.getFullPathName().toRawUTF8()) == 0)
            return juce::Result::ok();
        infoFile.deleteFile();
        return failed;
    }
    return failed;
}
#else
// These desktops keep their own records of where a trashed file came from.
juce::Result moveToTrash (const juce::File& entry)
{
    if (! entry.moveToTrash() || entry.exists())
        return juce::Result::fail ("Could not move " + entry.getFileName().quoted() + " to the trash.");
    return juce::Result::ok();
}
#endif
} // namespace DesktopTrash

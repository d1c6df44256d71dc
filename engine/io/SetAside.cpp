/*
 * Moves or copies a file aside under the first free "<name>.damaged" variant in its folder. On
 * POSIX, names are probed with lstat, so a dangling link counts as taken, and std::rename acts on
 * a link itself.
 */
#include "engine/io/SetAside.h"

#ifndef JUCE_WINDOWS
 #include <cstdio>
 #include <sys/stat.h>
#endif

namespace
{
constexpr int maxAsideNames = 100;

// Whether anything at all, a dangling link included, has this name.
bool isTaken (const juce::File& file)
{
#ifdef JUCE_WINDOWS
    return file.exists();
#else
    struct stat info {};
    return lstat (file.getFullPathName().toRawUTF8(), &info) == 0;
#endif
}

bool renameTo (const juce::File& from, const juce::File& to)
{
#ifdef JUCE_WINDOWS
    return from.moveFileTo (to);
#else
    return std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
#endif
}

// The first free name of "<name>.damaged", "<name>.damaged-2" and on.
juce::File freeAsideName (const juce::File& file)
{
    // Tries 100 names, "<name>.damaged" and then "-2" up to "-100", and gives the empty file when
    // all of them are taken.
    for (int n = 1; n <= maxAsideNames; ++n)
    {
        const auto aside = file.getSiblingFile (file.getFileName() + setAsideSuffix + (n > 1 ? "-" + juce::String (n) : juce::String()));
        if (! isTaken (aside))
            return aside;
    }
    return {};
}
} // namespace

juce::File setAside (const juce::File& file)
{
    // A path with nothing under it gives the empty file without trying a rename.
    const auto aside = isTaken (file) ? freeAsideName (file) : juce::File();
    return aside != juce::File() && renameTo (file, aside) ? aside : juce::File();
}

juce::File copyAside (const juce::File& file)
{
    const auto aside = file.existsAsFile() ? freeAsideName (file) : juce::File();
    return aside != juce::File() && file.copyFileTo (aside) ? aside : juce::File();
}

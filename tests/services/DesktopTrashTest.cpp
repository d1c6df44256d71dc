/*
 * Tests DesktopTrash's home trash through the patch library's remove, following the
 * freedesktop.org trash layout. Removed entries move into files/ under the trash, and each gets a
 * .trashinfo file in info/ that holds its original path and deletion date. ScopedDataHome sets
 * XDG_DATA_HOME for the length of a test and restores it afterwards, so each case controls where
 * the trash lives. The last test removes the variable and so writes into the real
 * ~/.local/share/Trash.
 */
#include "PatchLibraryFixture.h"
#include "services/DesktopTrash.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace
{
// XDG_DATA_HOME set for one test (unset when value is empty), as it was afterwards.
class ScopedDataHome
{
public:
    explicit ScopedDataHome (const juce::String& value)
    {
        // The old value is saved before the change so the destructor can put it back exactly, or
        // remove the variable if there was none.
        if (const auto* old = std::getenv (name))
            previous = juce::String (old);
        if (value.isEmpty())
            unsetenv (name);
        else
            setenv (name, value.toRawUTF8(), 1);
    }
    ~ScopedDataHome()
    {
        if (previous)
            setenv (name, previous->toRawUTF8(), 1);
        else
            unsetenv (name);
    }

private:
    static constexpr const char* name = "XDG_DATA_HOME";
    std::optional<juce::String> previous;
};

// What a file manager reads back from a trash info file: its keys and values.
juce::StringPairArray readTrashInfo (const juce::File& info)
{
    juce::StringArray lines;
    lines.addLines (info.loadFileAsString());
    juce::StringPairArray keys;
    EXPECT_EQ (lines[0], "[Trash Info]") << info.getFullPathName();
    // Lines are split at the first '=', so a value containing '=' stays whole; lines without '='
    // are skipped.
    for (int i = 1; i < lines.size(); ++i)
        if (lines[i].contains ("="))
            keys.set (lines[i].upToFirstOccurrenceOf ("=", false, false), lines[i].fromFirstOccurrenceOf ("=", false, false));
    return keys;
}

// The trash's dates are the local time, "YYYY-MM-DDThh:mm:ss" with no zone.
juce::Time localTime (const juce::String& text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    // Both the field count and a length of 19 must match, so a zone suffix or a fraction of a
    // second makes the result the default Time.
    if (std::sscanf (text.toRawUTF8(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &sec) != 6 || text.length() != 19)
        return {};
    // JUCE months count from 0, and the last argument reads the fields as local time.
    return juce::Time (y, mo - 1, d, h, mi, sec, 0, true);
}

using DesktopTrashTest = PatchLibraryFixture;
} // namespace

TEST_F (DesktopTrashTest, aDeletedPatchOrFolderCanBeRestoredFromTheTrash)
{
    const auto dataHome = scratch.getChildFile ("data");
    ScopedDataHome scoped (dataHome.getFullPathName());
    const auto trash = dataHome.getChildFile ("Trash");

    // Two patches of one name, a name that needs escaping and a folder.
    const auto escaped = juce::String::fromUTF8 ("Größe 50%#?.vorl");
    const juce::String names[] = { "lead.vorl", "sub/lead.vorl", escaped, "pack" };
    writePatch ("pack/inner.vorl");
    // Set two seconds back because the deletion date has whole-second resolution.
    const auto started = juce::Time::getCurrentTime() - juce::RelativeTime::seconds (2);
    // The second lead.vorl meets a name already in the trash and is stored as lead 2.vorl; the
    // escaped name keeps its raw characters in files/.
    const juce::String trashedAs[] = { "lead.vorl", "lead 2.vorl", escaped, "pack" };
    int i = 0;
    for (const auto& name : names)
    {
        const auto entry = root.getChildFile (name);
        // pack already exists as a folder from the patch written above, so only the missing files
        // are written here.
        if (! entry.exists())
            writePatch (name, { { "sat_drive", "0.25" } });
        // Folders have no text, so the content check below is skipped for them.
        const auto text = entry.isDirectory() ? juce::String() : entry.loadFileAsString();
        const auto removed = library.remove (entry);
        ASSERT_TRUE (removed.wasOk()) << name << ": " << removed.getErrorMessage();
        EXPECT_FALSE (entry.exists()) << name;

        const auto& as = trashedAs[i++];
        const auto trashed = trash.getChildFile ("files").getChildFile (as);
        ASSERT_TRUE (trashed.exists()) << as;
        if (text.isNotEmpty())
        {
            EXPECT_EQ (trashed.loadFileAsString(), text) << as;
        }
        const auto info = readTrashInfo (trash.getChildFile ("info").getChildFile (as + ".trashinfo"));
        // Path is percent-encoded: undoing the escapes gives the entry's full path, and the raw
        // value holds no space, #, ? or ö.
        EXPECT_EQ (juce::URL::removeEscapeChars (info["Path"]), entry.getFullPathName()) << as;
        EXPECT_FALSE (info["Path"].containsAnyOf (juce::String::fromUTF8 (" #?ö"))) << info["Path"];
        const auto deleted = localTime (info["DeletionDate"]);
        EXPECT_GE (deleted, started) << info["DeletionDate"];
        EXPECT_LE (deleted, juce::Time::getCurrentTime() + juce::RelativeTime::seconds (2)) << info["DeletionDate"];
    }
    EXPECT_TRUE (trash.getChildFile ("files/pack/inner.vorl").existsAsFile());
}

TEST_F (DesktopTrashTest, theHomeTrashIsUnderTheDataHomeOrElseUnderHome)
{
    const auto fallback = juce::File ("~/.local/share/Trash");
    // An absolute data home gives its own Trash folder; an empty or relative value falls back to
    // ~/.local/share/Trash.
    const std::pair<juce::String, juce::File> cases[] = {
        { scratch.getChildFile ("data").getFullPathName(), scratch.getChildFile ("data/Trash") },
        { "", fallback },
        { "relative/data", fallback },
    };
    for (const auto& [value, expected] : cases)
    {
        ScopedDataHome scoped (value);
        EXPECT_EQ (DesktopTrash::homeTrash(), expected) << value;
    }

    // With the variable unset, remove writes into the real home trash.
    ScopedDataHome unset ("");
    const auto patch = writePatch ("x.vorl");
    ASSERT_TRUE (library.remove (patch).wasOk());
    EXPECT_TRUE (fallback.getChildFile ("info/x.vorl.trashinfo").existsAsFile());
}

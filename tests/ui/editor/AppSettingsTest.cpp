/*
 * Exercises AppSettings' round trip through an XML file on disk. readFrom turns file contents into
 * fields, falling back to defaults or clamping when the file is missing, not XML, under a foreign
 * root or out of range, and writeTo saves a fixed attribute order. Each test works in its own
 * emptied folder under the temp directory, so no run sees an earlier one's files. The later tests
 * check that a failed save leaves the old file whole, that saving follows a symbolic link and
 * refuses to replace a folder, and that a damaged file is moved aside.
 */
#include "ui/editor/AppSettings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace
{
// Deletes and recreates the folder so each test starts empty, even after a run that stopped
// halfway and left files behind.
juce::File scratchFolder (const juce::String& name)
{
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vorlash-settings-" + name);
    folder.deleteRecursively();
    folder.createDirectory();
    return folder;
}

struct ReadCase
{
    const char* what;
    const char* content; // null: no file
    AppSettings expected;
};

// Applies one change to fresh defaults, so a case lists only the fields it expects to differ from
// a new AppSettings.
AppSettings with (std::function<void (AppSettings&)> change)
{
    AppSettings settings;
    change (settings);
    return settings;
}

TEST (AppSettings, FileContentsBecomeSettings)
{
    const ReadCase cases[] = {
        { "no file", nullptr, {} },
        { "not XML", "QuenmoorSettings navScope=1", {} },
        { "foreign root", "<OtherSettings navScope=\"1\" themeMode=\"2\"/>", {} },
        { "root in another case", "<quenmoorsettings navScope=\"1\"/>", with ([] (auto& s) { s.navScope = true; }) },
        { "true and no", "<QuenmoorSettings bgEnabled=\"no\" canEnabled=\"true\" bgAnimEnabled=\"Yes\"/>",
          with ([] (auto& s) {
              // Booleans read "yes" in any case as set and "no" as cleared; canEnabled="true"
              // equals its default and so changes nothing.
              s.bgEnabled = false;
              s.bgAnimEnabled = true;
          }) },
        { "width without height", "<QuenmoorSettings windowWidth=\"1000\"/>",
          with ([] (auto& s) {
              // A width alone sets the height at three quarters of it: 1000 gives 750, while a
              // height alone is ignored and the default size stays.
              s.windowWidth = 1000;
              s.windowHeight = 750;
          }) },
        { "height alone follows the width", "<QuenmoorSettings windowHeight=\"480\"/>", {} },
        { "non-numeric width", "<QuenmoorSettings windowWidth=\"wide\"/>",
          with ([] (auto& s) {
              // An unreadable or negative width comes out as the smallest size, 640 by 480; a pair
              // off the four-by-three ratio, 1283 by 1000, keeps the default size.
              s.windowWidth = 640;
              s.windowHeight = 480;
          }) },
        { "huge width", "<QuenmoorSettings windowWidth=\"99999999\" windowHeight=\"99999999\"/>",
          with ([] (auto& s) {
              // A huge width is clamped to the largest size, 2560 by 1920, with the height still
              // derived from the width.
              s.windowWidth = 2560;
              s.windowHeight = 1920;
          }) },
        { "negative width", "<QuenmoorSettings windowWidth=\"-1280\" windowHeight=\"-960\"/>",
          with ([] (auto& s) {
              s.windowWidth = 640;
              s.windowHeight = 480;
          }) },
        { "odd width", "<QuenmoorSettings windowWidth=\"1283\" windowHeight=\"1000\"/>", {} },
        { "theme 7", "<QuenmoorSettings themeMode=\"7\"/>", {} },
        { "theme -1", "<QuenmoorSettings themeMode=\"-1\"/>", {} },
        { "theme 2", "<QuenmoorSettings themeMode=\"2\"/>", with ([] (auto& s) { s.themeMode = 2; }) },
        { "extra attributes and children",
          "<QuenmoorSettings splashEnabled=\"0\" colour=\"red\"><child tooltipsEnabled=\"0\"/></QuenmoorSettings>",
          with ([] (auto& s) { s.splashEnabled = false; }) },
        { "update server", "<QuenmoorSettings updateBaseAddress=\"http://127.0.0.1:8080/u\" updateMakerHost=\"example.org\"/>",
          with ([] (auto& s) {
              // Both update fields are taken exactly as written in their attributes.
              s.updateBaseAddress = "http://127.0.0.1:8080/u";
              s.updateMakerHost = "example.org";
          }) },
    };

    // One path is reused, and each case deletes it first so a case with no content really finds no
    // file.
    const auto file = scratchFolder ("read").getChildFile ("Vorlash.qmset");
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        file.deleteFile();
        if (c.content != nullptr)
        {
            ASSERT_TRUE (file.replaceWithText (c.content));
        }

        AppSettings read;
        read.readFrom (file);
        // Comparing the serialised XML checks every field at once and prints the whole mismatch
        // when one differs.
        EXPECT_EQ (read.toXml()->toString(), c.expected.toXml()->toString());
    }
}

TEST (AppSettings, SaveWritesAllThirteenAttributesInOrder)
{
    // The intermediate folder does not exist yet, so the successful save shows writeTo creates
    // missing parents.
    const auto file = scratchFolder ("save").getChildFile ("Quenmoor").getChildFile ("Vorlash.qmset");
    AppSettings settings;
    settings.tooltipsEnabled = false;
    ASSERT_TRUE (settings.writeTo (file));

    const auto root = juce::parseXML (file);
    ASSERT_NE (root, nullptr);
    EXPECT_EQ (root->getTagName(), "QuenmoorSettings");
    const juce::StringArray expected { "navScope", "themeMode", "bgEnabled", "canEnabled", "canAnimEnabled",
                                       "bgAnimEnabled", "shownBgAnimWarning", "blurEnabled", "splashEnabled",
                                       "checkUpdatesOnStartup", "tooltipsEnabled", "windowWidth", "windowHeight" };
    // Defaults except tooltipsEnabled, cleared above; booleans are written as 0 and 1.
    const juce::StringArray values { "0", "0", "1", "1", "1", "0", "0", "1", "1", "1", "0", "1280", "960" };
    ASSERT_EQ (root->getNumAttributes(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ (root->getAttributeName (i), expected[i]);
        EXPECT_EQ (root->getAttributeValue (i), values[i]) << expected[i];
    }
    EXPECT_EQ (root->getNumChildElements(), 0);

    AppSettings reread;
    // Starting from true proves the false read back comes from the file and not from a default.
    reread.tooltipsEnabled = true;
    reread.readFrom (file);
    EXPECT_FALSE (reread.tooltipsEnabled);

    // The update server is written only once it is not the default one.
    settings.updateBaseAddress = "http://127.0.0.1:8080/update/vorlash";
    ASSERT_TRUE (settings.writeTo (file));
    const auto changed = juce::parseXML (file);
    ASSERT_NE (changed, nullptr);
    // Exactly one attribute is added, so the maker host, still at its default, stays out.
    EXPECT_EQ (changed->getNumAttributes(), expected.size() + 1);
    EXPECT_EQ (changed->getStringAttribute ("updateBaseAddress"), settings.updateBaseAddress);
    EXPECT_FALSE (changed->hasAttribute ("updateMakerHost"));
}

// A folder that cannot be written: its permissions refuse it, and because the tests may run
// as root, which ignores permissions, the process may also write no byte to any file.
class UnwritableFolder
{
public:
    explicit UnwritableFolder (const juce::File& folderToLock) : folder (folderToLock)
    {
        getrlimit (RLIMIT_FSIZE, &previousLimit);
        // Ignoring SIGXFSZ matters because passing RLIMIT_FSIZE otherwise sends that signal, whose
        // default action ends the process; ignored, the write fails with an error the save can
        // report.
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        folder.setReadOnly (true);
        rlimit none = previousLimit;
        // A soft limit of 0 makes any write that grows a file fail, while the hard limit is kept
        // so the destructor may raise the soft limit again.
        none.rlim_cur = 0;
        setrlimit (RLIMIT_FSIZE, &none);
    }

    ~UnwritableFolder()
    {
        // The limit is lifted before the old handler returns, so no later write can meet the
        // signal's default action.
        setrlimit (RLIMIT_FSIZE, &previousLimit);
        std::signal (SIGXFSZ, previousHandler);
        folder.setReadOnly (false);
    }

private:
    juce::File folder;
    rlimit previousLimit {};
    void (*previousHandler) (int) = nullptr;
};

TEST (AppSettings, FailedSaveLeavesTheOldFileWhole)
{
    const auto folder = scratchFolder ("locked");
    const auto file = folder.getChildFile ("Vorlash.qmset");
    AppSettings old;
    old.themeMode = 1;
    ASSERT_TRUE (old.writeTo (file));
    const auto before = file.loadFileAsString();

    AppSettings changed;
    changed.themeMode = 2;
    {
        // The lock lives only in this block, so the folder is writable again before the checks
        // below read it.
        UnwritableFolder lock (folder);
        EXPECT_FALSE (changed.writeTo (file));
    }

    EXPECT_EQ (file.loadFileAsString(), before);
    // A single file shows the failed save left no temporary or partial file beside the old one.
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);
    AppSettings reread;
    reread.readFrom (file);
    EXPECT_EQ (reread.themeMode, 1);
}
} // namespace

namespace
{
TEST (AppSettings, SaveWritesThroughALinkAndNeverReplacesAFolder)
{
    const auto folder = scratchFolder ("linked");
    const auto dotfile = folder.getChildFile ("dotfiles").getChildFile ("vorlash.qmset");
    const auto file = folder.getChildFile ("Quenmoor").getChildFile ("Vorlash.qmset");
    ASSERT_TRUE (dotfile.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (dotfile.replaceWithText ("<QuenmoorSettings themeMode=\"1\"/>"));
    // createSymbolicLink is called on the target, so the settings path becomes a link pointing at
    // the file in dotfiles.
    ASSERT_TRUE (dotfile.createSymbolicLink (file, false));

    AppSettings settings;
    settings.themeMode = 2;
    ASSERT_TRUE (settings.writeTo (file));
    // The save wrote through the link instead of replacing it with a regular file.
    EXPECT_TRUE (file.isSymbolicLink());
    AppSettings reread;
    reread.readFrom (dotfile);
    EXPECT_EQ (reread.themeMode, 2);

    // An empty folder under the file's name is the user's: the save fails and leaves it.
    ASSERT_TRUE (file.deleteFile());
    ASSERT_TRUE (file.createDirectory());
    EXPECT_FALSE (settings.writeTo (file));
    EXPECT_TRUE (file.isDirectory());
}

TEST (AppSettings, AnUnusableFileIsKeptAsideAndReadsAsDefaults)
{
    const auto file = scratchFolder ("aside").getChildFile ("Vorlash.qmset");
    // The root opens well formed but holds a processing instruction and bare text, content the
    // reader treats as damaged instead of taking themeMode from it.
    const juce::String text = "<QuenmoorSettings themeMode=\"1\"><?x?>y</QuenmoorSettings>";
    ASSERT_TRUE (file.replaceWithText (text));

    AppSettings read;
    read.readFrom (file);
    EXPECT_EQ (read.toXml()->toString(), AppSettings().toXml()->toString());
    // The file is moved, not copied: its name is gone and the sibling with ".damaged" appended
    // holds the exact original text.
    EXPECT_FALSE (file.exists());
    EXPECT_EQ (file.getSiblingFile ("Vorlash.qmset.damaged").loadFileAsString(), text);
}
} // namespace

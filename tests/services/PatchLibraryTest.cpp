/*
 * Exercises the patch library against a real scratch folder: scan order, loading and the ways a
 * file is refused without touching live parameters, chain-order repair, save and its round trip,
 * init, stepping, proposed names, and deletion to the trash. Each test drives the library through
 * its public calls and reads the result back from the processor's parameters and patch name and
 * from the library's current folder. ScopedReadOnlyFolder locks one folder for the length of a
 * test so that a failing save can be observed.
 */
#include "PatchLibraryFixture.h"
#include "engine/processor/ParameterIds.h"
#include "services/PatchFiles.h"
#include "engine/processor/ChainOrderRepair.h"
#include "engine/io/GuardedXml.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using PatchLibraryTest = PatchLibraryFixture;

// A folder nobody may write into, root included: immutable where the file system allows it,
// else without write permission (which holds for everyone but root).
class ScopedReadOnlyFolder
{
public:
    explicit ScopedReadOnlyFolder (const juce::File& f) : folder (f)
    {
        // Setting the immutable flag normally needs privilege, so for an ordinary user this fails
        // and the permission bits are used instead.
        immutable = setImmutable (true);
        if (! immutable)
            folder.setReadOnly (true);
    }
    ~ScopedReadOnlyFolder()
    {
        // Undoes whichever lock was applied before the fixture's destructor deletes scratch, which
        // could not remove entries inside an immutable folder.
        if (immutable)
            setImmutable (false);
        else
            folder.setReadOnly (false);
    }
    // Whether a write would fail here, so a test can say when it cannot check.
    bool holds() const { return immutable || geteuid() != 0; }

private:
    bool setImmutable (bool on)
    {
        // The directory is opened only to get a descriptor for the flag ioctls. A folder that
        // cannot be opened gives false.
        const int fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl (fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok)
        {
            // The current flags are read first, so only the immutable bit changes.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl (fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close (fd);
        return ok;
    }

    juce::File folder;
    // Records which lock is in place so the destructor undoes that one.
    bool immutable = false;
};
} // namespace

TEST_F (PatchLibraryTest, scanListsEveryPatchInRelativePathOrderWithCapitalsFirst)
{
    // Sorting is by raw relative path. Capitals sort before lower case, and "B.vorl" sorts before
    // "Bass.vorl" because '.' sorts below 'a'. notes.txt and x.VORL stay out, so the extension
    // match is case-sensitive. A folder named folder.vorl is not listed itself, but its contents
    // are.
    for (const auto* path : { "a.vorl", "user/c.vorl", "B.vorl", "user/Lead.vorl", "Z.vorl", "Bass.vorl",
                              "sub/deep/x.vorl", "notes.txt", "x.VORL", "folder.vorl/inner.vorl" })
        writePatch (path);

    library.scan();
    EXPECT_EQ (relativePaths (library.files()),
               "B.vorl|Bass.vorl|Z.vorl|a.vorl|folder.vorl/inner.vorl|sub/deep/x.vorl|user/Lead.vorl|user/c.vorl");
}

TEST_F (PatchLibraryTest, scanCreatesAMissingRootAndFindsNothingThere)
{
    // The root is removed after the fixture made it, so scan must recreate it.
    root.deleteRecursively();
    library.scan();
    EXPECT_TRUE (root.isDirectory());
    EXPECT_TRUE (library.files().empty());
}

TEST_F (PatchLibraryTest, scanEndsOnFolderLinksThatLoop)
{
    writePatch ("sub/a.vorl");
    writePatch ("y/b.vorl");
    // These are absolute links. An ASSERT inside the lambda returns only from the lambda.
    const auto link = [this] (const char* at, const juce::String& target) {
        ASSERT_TRUE (juce::File (target).createSymbolicLink (root.getChildFile (at), false)) << at;
    };
    // sub/up leads back to the root, sub/self to its own folder, and x and y/back point at each
    // other, so a walk that followed every link would never end.
    link ("sub/up", root.getFullPathName());
    link ("sub/self", root.getChildFile ("sub").getFullPathName());
    link ("x", root.getChildFile ("y").getFullPathName());
    link ("y/back", root.getChildFile ("x").getFullPathName());

    library.scan();
    const auto paths = juce::StringArray::fromTokens (relativePaths (library.files()), "|", "");
    EXPECT_TRUE (paths.contains ("sub/a.vorl")) << paths.joinIntoString ("|");
    EXPECT_TRUE (paths.contains ("y/b.vorl")) << paths.joinIntoString ("|");
    // The exact listing is not pinned. Both real paths must appear, and the total of at most four
    // bounds what the loops may add.
    EXPECT_LE (paths.size(), 4);
}

TEST_F (PatchLibraryTest, loadTakesTheValuesTheNameAndTheFolder)
{
    // The patch name comes from the file name without its extension, and the current folder is the
    // file's parent.
    const auto f = writePatch ("user/Warm Pad.vorl", { { ParameterIds::mix, "0.25" }, { ParameterIds::hpCut, "440" } });

    const auto result = library.load (f);

    ASSERT_TRUE (result.wasOk()) << result.getErrorMessage();
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 0.25f);
    // hpCut gets a tolerance because it passes through the normalised range.
    EXPECT_NEAR (value (ParameterIds::hpCut), 440.0f, 0.01f);
    EXPECT_EQ (processor.patchName, "Warm Pad");
    EXPECT_EQ (library.currentFolder(), root.getChildFile ("user"));
    EXPECT_EQ (processor.apvts.state.getType().toString(), "Parameters");
}

TEST_F (PatchLibraryTest, rootTagInAnyCaseLoadsAndAnythingElseChangesNothing)
{
    // Padding alone as long as the patch size limit pushes the last case over it, whatever the
    // rest adds.
    const juce::String hugePadding (juce::String::repeatedString (" ", (int) XmlFormats::patch.maxBytes));
    const juce::String param = "<PARAM id=\"mix\" value=\"0.25\"/>";
    struct Case
    {
        const char* what;
        juce::String text;
        bool loads;
    };
    // Only the case of the root tag is forgiven. NaN, infinity, 1e999 (beyond any float), words,
    // processing instructions, a DOCTYPE, truncation, empty or non-XML text and oversize files
    // must all fail.
    const Case cases[] = {
        { "canonical root", "<Parameters>" + param + "</Parameters>", true },
        { "upper-case root", "<PARAMETERS>" + param + "</PARAMETERS>", true },
        { "lower-case root", "<parameters>" + param + "</parameters>", true },
        { "other root", "<Params>" + param + "</Params>", false },
        { "not XML", "this is not a patch", false },
        { "empty file", "", false },
        { "truncated", "<Parameters><PARAM id=\"mix\" val", false },
        { "NaN value", "<Parameters><PARAM id=\"mix\" value=\"nan\"/></Parameters>", false },
        { "infinite value", "<Parameters><PARAM id=\"mix\" value=\"inf\"/></Parameters>", false },
        { "overflowing value", "<Parameters><PARAM id=\"mix\" value=\"1e999\"/></Parameters>", false },
        { "word value", "<Parameters><PARAM id=\"mix\" value=\"loud\"/></Parameters>", false },
        { "instruction inside", "<Parameters><?x y?>" + param + "</Parameters>", false },
        { "document type", "<!DOCTYPE Parameters [<!ENTITY a \"b\">]><Parameters>" + param + "</Parameters>", false },
        { "larger than a patch", "<Parameters>" + param + hugePadding + "</Parameters>", false },
    };

    for (const auto& c : cases)
    {
        // Each case starts from defaults with output moved to 1.5. A load that succeeds must leave
        // this unlisted parameter at its live value, and a load that fails must change nothing at
        // all.
        library.init();
        set (ParameterIds::output, 1.5f);
        const auto before = allValues();
        const auto f = writeText ("case.vorl", c.text);

        const auto result = library.load (f);

        EXPECT_EQ (result.wasOk(), c.loads) << c.what;
        if (c.loads)
        {
            EXPECT_FLOAT_EQ (value (ParameterIds::mix), 0.25f) << c.what;
            EXPECT_FLOAT_EQ (value (ParameterIds::output), 1.5f) << c.what;
            EXPECT_EQ (processor.patchName, "case") << c.what;
        }
        else
        {
            EXPECT_TRUE (result.getErrorMessage().isNotEmpty()) << c.what;
            EXPECT_EQ (allValues(), before) << c.what;
            EXPECT_EQ (processor.patchName, BCAP::untitledPatchName) << c.what;
            // A refused load also leaves no current folder behind.
            EXPECT_EQ (library.currentFolder(), juce::File()) << c.what;
        }
    }
}

TEST_F (PatchLibraryTest, invalidUtf8AndMissingFilesAreRefused)
{
    const auto bad = root.getChildFile ("bad.vorl");
    // \xc3 opens a two-byte UTF-8 sequence, but '<' follows it, so the file is not valid UTF-8.
    const char bytes[] = "<Parameters><PARAM id=\"mix\" value=\"0.5\"/>\xc3</Parameters>";
    // sizeof minus one leaves out the terminating zero.
    ASSERT_TRUE (bad.replaceWithData (bytes, sizeof (bytes) - 1));

    EXPECT_TRUE (library.load (bad).failed());
    EXPECT_TRUE (library.load (root.getChildFile ("missing.vorl")).failed());
    // A folder is refused as well.
    EXPECT_TRUE (library.load (root).failed());
    // None of the three loads touched mix, which keeps its starting value of 1.0.
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 1.0f);
}

// The load dialog lists whatever is not a folder, so load itself meets FIFOs and floods.
TEST_F (PatchLibraryTest, aFifoALinkToOneAndADeepPatchAreRefusedWithoutBlocking)
{
    constexpr int deepPatchTags = 28000;
    const auto fifo = root.getChildFile ("fifo.vorl");
    const auto linked = root.getChildFile ("linked.vorl");
    // Opening a FIFO for reading blocks until a writer appears, so a load that opened it would
    // hang the test.
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    // createSymbolicLink is called on the target, so linked.vorl points at the FIFO.
    ASSERT_TRUE (fifo.createSymbolicLink (linked, false));
    // Deep nesting that is never closed must be refused too.
    const auto deep = writeText ("deep.vorl", juce::String::repeatedString ("<Parameters>", deepPatchTags));

    for (const auto& f : { fifo, linked, deep })
    {
        EXPECT_TRUE (library.load (f).failed()) << f.getFileName();
        EXPECT_EQ (processor.patchName, BCAP::untitledPatchName) << f.getFileName();
    }
}

TEST_F (PatchLibraryTest, aPartialPatchKeepsTheLiveValuesAndALaterSaveWritesEveryParameter)
{
    // These are set before loading a patch that names only mix, and both must survive the load.
    set (ParameterIds::output, 1.5f);
    set (ParameterIds::noise, 0.3f);
    ASSERT_TRUE (library.load (writePatch ("partial.vorl", { { ParameterIds::mix, "0.25" } })).wasOk());
    EXPECT_FLOAT_EQ (value (ParameterIds::output), 1.5f);
    EXPECT_NEAR (value (ParameterIds::noise), 0.3f, 1e-6f);

    const auto saved = library.capture();
    ASSERT_NE (saved, nullptr);
    // capture writes one PARAM for every parameter, not only the ones the partial patch held.
    EXPECT_EQ (saved->getNumChildElements(), processor.getParameters().size());
    for (const auto* param : saved->getChildIterator())
        EXPECT_TRUE (param->hasAttribute ("value")) << param->getStringAttribute ("id");

    ASSERT_TRUE (library.save (*saved, root.getChildFile ("whole.vorl")).wasOk());
    const auto expected = allValues();
    // A fresh processor shows that the saved file alone carries every value.
    BCAP fresh;
    PatchLibrary other (fresh, root);
    ASSERT_TRUE (other.load (root.getChildFile ("whole.vorl")).wasOk());
    std::vector<float> restored;
    for (auto* p : fresh.getParameters())
        restored.push_back (fresh.apvts.getRawParameterValue (dynamic_cast<juce::RangedAudioParameter*> (p)->paramID)->load());
    expectSameValues (restored, expected);
}

TEST_F (PatchLibraryTest, aChainOrderThatIsNotOneOfEachStageIsRepairedOnLoad)
{
    const auto& slot = ParameterIds::slots;
    // Two slots set to 7, a 3 and an out-of-range 99 leave the first four slots no valid order.
    ASSERT_TRUE (library.load (writePatch ("dup.vorl", { { slot[0], "7" }, { slot[1], "7" }, { slot[2], "3" }, { slot[3], "99" } })).wasOk());
    std::array<int, numChainSlots> loaded {};
    for (int i = 0; i < numChainSlots; ++i)
        loaded[(size_t) i] = juce::roundToInt (value (ParameterIds::slots[(size_t) i]));
    // The untouched slots hold 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6. The loaded order must
    // therefore equal what repairedChainOrder gives for the combined array.
    EXPECT_EQ (loaded, repairedChainOrder ({ 7, 7, 3, 99, 0, 4, 7, 9, 11, 5, 14, 13, 12, 8, 6 }));
    // Worked through: stages 1, 2 and 10 are missing. 2 goes into slot 1 and 10 into slot 3, and 1
    // goes into slot 6, where the second and third 7 and the 99 stood.
    EXPECT_EQ (loaded, (std::array<int, numChainSlots> { 7, 2, 3, 10, 0, 4, 1, 9, 11, 5, 14, 13, 12, 8, 6 }));
}

TEST_F (PatchLibraryTest, saveThenLoadRestoresEveryValueTheChainOrderAndTheName)
{
    set (ParameterIds::mix, 0.4f);
    set (ParameterIds::hpCut, 333.0f);
    set (ParameterIds::graskAlgo, 5.0f);
    // Reversing all fifteen slots gives an order the defaults do not have, so the round trip
    // checks the chain order too.
    const int reversed[] = { 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0 };
    for (int i = 0; i < 15; ++i)
        set (ParameterIds::slots[(size_t) i], (float) reversed[i]);
    const auto expected = allValues();

    // The proposed file is "My Lead.vorl" directly in the root, so the current folder becomes the
    // root.
    const auto file = library.proposedFile ("My Lead");
    ASSERT_TRUE (library.save (*library.capture(), file).wasOk());
    EXPECT_EQ (processor.patchName, "My Lead");
    EXPECT_EQ (library.currentFolder(), root);
    EXPECT_EQ (relativePaths (library.files()), "My Lead.vorl");

    library.init();
    // init must actually change the values, or the reload would prove nothing.
    EXPECT_NE (allValues(), expected);
    const auto renamed = root.getChildFile ("Other Name.vorl");
    // Renaming before loading shows that the name comes from the file name.
    ASSERT_TRUE (file.moveFileTo (renamed));
    ASSERT_TRUE (library.load (renamed).wasOk());
    expectSameValues (allValues(), expected);
    EXPECT_EQ (processor.patchName, "Other Name");
}

TEST_F (PatchLibraryTest, initRestoresDefaultsTheNameAndNoFolder)
{
    const auto patch = writePatch ("user/x.vorl", { { ParameterIds::mix, "0.1" }, { ParameterIds::graskLfoEdit, "2" }, { ParameterIds::slots[0], "14" } });
    ASSERT_TRUE (library.load (patch).wasOk());

    library.init();

    for (auto* p : processor.getParameters())
        EXPECT_FLOAT_EQ (p->getValue(), p->getDefaultValue()) << p->getName (64);
    EXPECT_EQ (processor.patchName, "UNTITLED PATCH");
    EXPECT_EQ (library.currentFolder(), juce::File());
}

TEST_F (PatchLibraryTest, stepWrapsAndStaysInTheFolderWhenAsked)
{
    // The listed order is B.vorl, a.vorl, user/c.vorl, user/d.vorl.
    for (const auto* path : { "a.vorl", "B.vorl", "user/c.vorl", "user/d.vorl" })
        writePatch (path);

    struct Step
    {
        int direction;
        bool folderOnly;
        const char* expected;
    };
    // From "UNTITLED PATCH", which no file is called.
    const Step walk[] = {
        { +1, false, "B.vorl" },      { +1, false, "a.vorl" },      { +1, false, "user/c.vorl" },
        { +1, true, "user/d.vorl" },  { +1, true, "user/c.vorl" },  { -1, true, "user/d.vorl" },
        { +1, false, "B.vorl" },      { -1, false, "user/d.vorl" }, { -1, false, "user/c.vorl" },
        { -1, false, "a.vorl" },      { +1, true, "user/c.vorl" },
    };
    // The walk starts at B with the first +1 from untitled. Folder-only steps from user/c wrap
    // between c and d. A library-wide +1 from user/d wraps to B, and -1 goes back to d. A
    // folder-only step from a.vorl in the root still reaches user/c.vorl.
    for (const auto& s : walk)
    {
        ASSERT_TRUE (library.step (s.direction, s.folderOnly).wasOk());
        // patchName has no extension, so ".vorl" is added before comparing it with the file name.
        EXPECT_EQ (processor.patchName + ".vorl", root.getChildFile (s.expected).getFileName()) << s.expected;
        EXPECT_EQ (library.currentFolder(), root.getChildFile (s.expected).getParentDirectory()) << s.expected;
    }

    library.init();
    // With no folder after init, a folder-only step back starts from the end of the whole list.
    ASSERT_TRUE (library.step (-1, true).wasOk());
    EXPECT_EQ (processor.patchName, "d");
}

TEST_F (PatchLibraryTest, stepFromADuplicateNameStartsAtItsFirstFileAndAnEmptyFolderDoesNothing)
{
    writePatch ("A.vorl");
    writePatch ("X.vorl", { { ParameterIds::mix, "0.1" } });
    writePatch ("sub/X.vorl", { { ParameterIds::mix, "0.2" } });
    // The name matches both X.vorl and sub/X.vorl. Stepping begins at the first match, so +1 lands
    // on sub/X.vorl.
    processor.patchName = "X";
    // The step runs twice because the name is still "X" after the first one. The second step
    // starts from the first X again and lands on sub/X.vorl once more.
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE (library.step (+1, false).wasOk());
        EXPECT_EQ (library.currentFolder(), root.getChildFile ("sub"));
        EXPECT_FLOAT_EQ (value (ParameterIds::mix), 0.2f);
    }

    const juce::File empty = scratch.getChildFile ("empty");
    empty.createDirectory();
    BCAP other;
    PatchLibrary emptyLibrary (other, empty);
    // With nothing to step to, the step fails and the name stays as it was.
    EXPECT_TRUE (emptyLibrary.step (+1, false).failed());
    EXPECT_EQ (other.patchName, BCAP::untitledPatchName);
}

TEST_F (PatchLibraryTest, stepPassesOverPatchesThatDoNotLoadAndKeepsTheEditsWhenNoneDoes)
{
    writePatch ("a.vorl", { { ParameterIds::mix, "0.1" } });
    // b holds a NaN, so every step must pass over it.
    writePatch ("b.vorl", { { ParameterIds::mix, "nan" } });
    writePatch ("c.vorl", { { ParameterIds::mix, "0.3" } });
    processor.patchName = "a";
    // a goes to c, skipping b. c wraps forward to a. a goes back to c, skipping b again.
    for (const auto& [direction, expected] : { std::pair { +1, "c" }, { +1, "a" }, { -1, "c" } })
    {
        ASSERT_TRUE (library.step (direction, false).wasOk()) << expected;
        EXPECT_EQ (processor.patchName, expected);
    }

    for (const auto* bad : { "a.vorl", "c.vorl" })
        writePatch (bad, { { ParameterIds::mix, "inf" } });
    // An edit made after the last load, which a failed step must keep.
    set (ParameterIds::mix, 0.7f);
    EXPECT_TRUE (library.step (+1, false).failed());
    EXPECT_EQ (processor.patchName, "c");
    EXPECT_FLOAT_EQ (value (ParameterIds::mix), 0.7f);
}

TEST_F (PatchLibraryTest, proposedFileIsALegalNameInsideTheRootWithTheExtensionAppended)
{
    // Slashes are removed and leading dots stripped, so "../x" gives "x" and "a/b" gives "ab". A
    // blank or all-dot name becomes Untitled, inner dots stay, and .vorl is always appended, even
    // after an existing .vorl.
    const std::pair<const char*, const char*> cases[] = {
        { "", "Untitled.vorl" },
        { "   ", "Untitled.vorl" },
        { "UNTITLED PATCH", "UNTITLED PATCH.vorl" },
        { "a.b", "a.b.vorl" },
        { "v1.2 lead", "v1.2 lead.vorl" },
        { "../x", "x.vorl" },
        { "..", "Untitled.vorl" },
        { "a/b", "ab.vorl" },
        { "/tmp/x", "tmpx.vorl" },
        { "Lead.vorl", "Lead.vorl.vorl" },
    };
    for (const auto& [name, expected] : cases)
    {
        const auto proposed = library.proposedFile (name);
        // Every proposed file sits directly in the root.
        EXPECT_EQ (proposed.getParentDirectory(), root) << name;
        EXPECT_EQ (proposed.getFileName(), juce::String (expected)) << name;
    }
}

TEST_F (PatchLibraryTest, saveAppendsTheExtensionAndRefusesPlacesOutsideTheRoot)
{
    const auto patch = library.capture();
    // A name with a dot but no .vorl still gets the extension.
    ASSERT_TRUE (library.save (*patch, root.getChildFile ("v1.2 lead")).wasOk());
    EXPECT_TRUE (root.getChildFile ("v1.2 lead.vorl").existsAsFile());
    EXPECT_EQ (processor.patchName, "v1.2 lead");

    const auto outside = scratch.getChildFile ("outside.vorl");
    // A path that climbs out, a file beside the root, the root itself and a folder that does not
    // exist are all refused.
    for (const auto& chosen : { root.getChildFile ("../outside.vorl"), outside, root, root.getChildFile ("missing/x.vorl") })
    {
        EXPECT_TRUE (library.save (*patch, chosen).failed()) << chosen.getFullPathName();
        EXPECT_EQ (processor.patchName, "v1.2 lead");
    }
    // The refused saves wrote nothing beside the root.
    EXPECT_FALSE (outside.exists());
}

TEST_F (PatchLibraryTest, saveIntoAReadOnlyFolderFailsAndChangesNothing)
{
    const auto folder = root.getChildFile ("locked");
    folder.createDirectory();
    // Scanned before locking, so the list is known before the save is tried.
    library.scan();
    ScopedReadOnlyFolder locked (folder);
    // Running as root without the immutable flag, nothing would stop the write, so there would be
    // nothing to check.
    if (! locked.holds())
        GTEST_SKIP() << "no way to make a folder read-only for this user here";

    const auto result = library.save (*library.capture(), folder.getChildFile ("x.vorl"));

    EXPECT_TRUE (result.failed());
    EXPECT_FALSE (folder.getChildFile ("x.vorl").exists());
    EXPECT_EQ (processor.patchName, BCAP::untitledPatchName);
    EXPECT_EQ (library.currentFolder(), juce::File());
    // The failed save leaves no name, no folder and no listed file behind.
    EXPECT_TRUE (library.files().empty());
}

TEST_F (PatchLibraryTest, deleteRefusesAnythingButAnEntryInsideTheRoot)
{
    const auto patch = writePatch ("user/keep.vorl");
    const auto outside = scratch.getChildFile ("outside.vorl");
    ASSERT_TRUE (outside.replaceWithText ("x"));

    // What the browser's selection could name: the folder joined with whatever the box holds.
    const std::pair<const char*, juce::File> refused[] = {
        { "outside file", outside },
        { "root", root },
        { "user", root.getChildFile ("user") },
        { "empty box", root.getChildFile ("") },
        { "../", root.getChildFile ("../") },
        { "absolute path", root.getChildFile (scratch.getFullPathName()) },
        { "missing entry", root.getChildFile ("gone.vorl") },
        { "no file", juce::File() },
    };
    // Each target must fail both the check and the removal, and nothing on disk may go.
    for (const auto& [what, target] : refused)
    {
        EXPECT_TRUE (library.checkRemovable (target).failed()) << what;
        EXPECT_TRUE (library.remove (target).failed()) << what;
    }
    EXPECT_TRUE (outside.existsAsFile());
    EXPECT_TRUE (patch.existsAsFile());
    EXPECT_TRUE (root.getChildFile ("user").isDirectory());
}

TEST_F (PatchLibraryTest, deleteMovesAFileOrAFolderToTheTrashAndRescans)
{
    const auto single = writePatch ("single.vorl");
    writePatch ("pack/one.vorl");
    writePatch ("pack/two.vorl");
    library.scan();
    ASSERT_EQ (library.files().size(), 3u);

    // A file and then a whole folder are removed. The list is empty afterwards, so remove rescans.
    ASSERT_TRUE (library.remove (single).wasOk());
    EXPECT_FALSE (single.exists());
    ASSERT_TRUE (library.remove (root.getChildFile ("pack")).wasOk());
    EXPECT_FALSE (root.getChildFile ("pack").exists());
    EXPECT_TRUE (library.files().empty());

    // This is the freedesktop trash in the user's home, where both entries must now be, the folder
    // together with its contents.
    const juce::File trash ("~/.local/share/Trash/files");
    EXPECT_TRUE (trash.getChildFile ("single.vorl").existsAsFile());
    EXPECT_TRUE (trash.getChildFile ("pack").getChildFile ("two.vorl").existsAsFile());
}

/*
 * Checks that the patch library keeps deletes and writes inside the patch folder even when links
 * inside it lead out. It also checks that cycles of folder links list each patch once, that a
 * listing taken during a save sees only finished patches, and that FIFOs, devices and sockets are
 * never listed or opened. The fixture supplies a processor and a library rooted in a scratch
 * folder. link builds links as a shell would, and contentsOf snapshots a folder so a test can show
 * nothing there changed.
 */
#include "PatchLibraryFixture.h"
#include "services/PatchFiles.h"

#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace
{
// Links, FIFOs and sockets in the patch folder, made the way a user's shell would.
struct PatchFolderLinksTest : PatchLibraryFixture
{
    // A link at root/at whose text is target as written (relative links stay relative).
    void link (const juce::String& at, const juce::String& target)
    {
        auto place = root.getChildFile (at);
        place.getParentDirectory().createDirectory();
        std::error_code error;
        // The error_code form reports a failure through the assertion instead of throwing. An
        // ASSERT here returns only from link, not from the test.
        std::filesystem::create_symlink (target.toStdString(), place.getFullPathName().toStdString(), error);
        ASSERT_FALSE (error) << at << " -> " << target << ": " << error.message();
    }

    // Every file under folder with its text, to see that nothing there changed.
    static juce::StringArray contentsOf (const juce::File& folder)
    {
        juce::StringArray lines;
        // Each line is "relative path=text", sorted case-sensitively, so two snapshots compare
        // equal whatever order the iterator walks in.
        for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
            lines.add (entry.getFile().getRelativePathFrom (folder) + "=" + entry.getFile().loadFileAsString());
        lines.sort (false);
        return lines;
    }

    // A sibling of root under scratch, so "../outside" from root reaches it and the fixture's
    // destructor removes it with everything else.
    juce::File outside = scratch.getChildFile ("outside");
};
} // namespace

TEST_F (PatchFolderLinksTest, nothingIsDeletedOrWrittenOutsideTheFolderThroughAFolderLink)
{
    ASSERT_TRUE (outside.createDirectory());
    ASSERT_TRUE (outside.getChildFile ("keep.vorl").replaceWithText ("<Parameters/>"));
    ASSERT_TRUE (outside.getChildFile ("inner/other.vorl").create());
    link ("absolute", outside.getFullPathName());
    link ("relative", "../outside");
    // Resolved from root/deeper, "../../outside/inner" lands in scratch/outside/inner.
    link ("deeper/relative", "../../outside/inner");
    const auto before = contentsOf (outside);
    const auto patch = library.capture();

    // Each path reaches outside through a link. Checking, removing and saving a new file beside it
    // must all fail.
    for (const auto* through : { "absolute/keep.vorl", "relative/keep.vorl", "relative/inner", "deeper/relative/other.vorl" })
    {
        const auto target = root.getChildFile (through);
        EXPECT_TRUE (library.checkRemovable (target).failed()) << through;
        EXPECT_TRUE (library.remove (target).failed()) << through;
        EXPECT_TRUE (library.save (*patch, target.getSiblingFile ("new.vorl")).failed()) << through;
    }
    EXPECT_EQ (contentsOf (outside), before);
    // No save succeeded, so the patch name never changed.
    EXPECT_EQ (processor.patchName, BCAP::untitledPatchName);

    // Reading through a link stays allowed.
    EXPECT_TRUE (library.load (root.getChildFile ("relative/keep.vorl")).wasOk());
}

TEST_F (PatchFolderLinksTest, aLinkInsideTheFolderIsItselfWhatIsDeletedOrReplaced)
{
    ASSERT_TRUE (outside.createDirectory());
    ASSERT_TRUE (outside.getChildFile ("keep.vorl").replaceWithText ("<Parameters/>"));
    link ("folder link", "../outside");
    link ("file link.vorl", "../outside/keep.vorl");
    const auto before = contentsOf (outside);

    // Saving onto a file link replaces the link with a regular file instead of writing through to
    // outside/keep.vorl.
    ASSERT_TRUE (library.save (*library.capture(), root.getChildFile ("file link.vorl")).wasOk());
    EXPECT_FALSE (root.getChildFile ("file link.vorl").isSymbolicLink());
    // Removing a folder link removes the link itself and leaves the folder it pointed to alone.
    ASSERT_TRUE (library.remove (root.getChildFile ("folder link")).wasOk());
    EXPECT_FALSE (root.getChildFile ("folder link").isSymbolicLink());
    EXPECT_EQ (contentsOf (outside), before);
}

TEST_F (PatchFolderLinksTest, folderLinkCyclesListEachPatchOnceUnderItsOwnPath)
{
    // Two relative links made 21 copies of a patch; six, thousands.
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links;
        const char* listed;
    };
    // In "a link met before its folder", "0 first" sorts ahead of "a" and "b", so the scan reaches
    // b through the link first, yet it must still list b/two.vorl under b. "b/root" resolves from
    // root/b to scratch/Vorlash, which is the root itself.
    const Case cases[] = {
        { "two relative links", { { "a/to b", "../b" }, { "b/to a", "../a" } }, "a/one.vorl|b/two.vorl" },
        { "six relative links",
          { { "a/b", "../b" }, { "a/c", "../c" }, { "b/a", "../a" }, { "b/c", "../c" }, { "c/a", "../a" }, { "c/b", "../b" } },
          "a/one.vorl|b/two.vorl|c/three.vorl" },
        { "links back to the root and itself", { { "a/up", ".." }, { "a/self", "." }, { "b/root", "../../Vorlash" } },
          "a/one.vorl|b/two.vorl" },
        { "a link met before its folder", { { "0 first", "b" }, { "b/deep/a again", "../../a" } }, "a/one.vorl|b/two.vorl" },
        { "a folder outside linked twice", { { "x", "../outside" }, { "y", "../outside" }, { "a/z", "../../outside" } },
          "a/one.vorl|b/two.vorl|x/out.vorl" },
    };
    for (const auto& c : cases)
    {
        // Each case starts from an empty root, while outside and its out.vorl stay across cases.
        root.deleteRecursively();
        writePatch ("a/one.vorl");
        writePatch ("b/two.vorl");
        // Only the six-link case has a third folder, c.
        if (juce::String (c.listed).contains ("three"))
            writePatch ("c/three.vorl");
        ASSERT_TRUE (outside.getChildFile ("out.vorl").create());
        for (const auto& [at, target] : c.links)
            link (at, target);

        library.scan();
        // Each patch appears once. The folder outside, reached through three links, is listed only
        // as x/out.vorl.
        EXPECT_EQ (relativePaths (library.files()), c.listed) << c.what;
    }
}

TEST_F (PatchFolderLinksTest, aListingTakenWhileASaveIsUnderWayShowsOnlyPatches)
{
    // A kill can end a save at any moment: what a listing sees in the middle of one is what
    // the next start would find.
    const auto target = root.getChildFile ("lead.vorl");
    // A saver thread overwrites the same file 300 times while this thread lists the folder as fast
    // as it can.
    const auto patch = library.capture();
    ASSERT_TRUE (PatchFiles::write (*patch, target));
    constexpr int saves = 300;
    std::atomic<bool> done { false };
    // Atomic, because the saver thread writes it and the main thread reads it after join.
    std::atomic<int> failures { 0 };
    std::thread saver ([&] {
        for (int i = 0; i < saves; ++i)
            if (! PatchFiles::write (*patch, target))
                ++failures;
        done = true;
    });

    int listings = 0;
    juce::StringArray seen;
    while (! done)
    {
        for (const auto& f : PatchFiles::findUnder (root))
            seen.addIfNotAlreadyThere (f.getFileName());
        ++listings;
    }
    saver.join();

    EXPECT_EQ (failures, 0);
    // More than one listing shows that listing really overlapped the saves.
    EXPECT_GT (listings, 1);
    // Only the final name may ever appear, never another entry that a save in progress leaves in
    // the folder.
    EXPECT_EQ (seen.joinIntoString ("|"), "lead.vorl");
    // After the last save the file still loads.
    EXPECT_EQ (library.load (target).wasOk(), true);
}

TEST_F (PatchFolderLinksTest, fifosDevicesAndSocketsAreNeverListedOrOpened)
{
    // The lettered names fix the sort order: each special file sorts ahead of "e good.vorl".
    const auto fifo = root.getChildFile ("a fifo.vorl");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    link ("b link to the fifo.vorl", "a fifo.vorl");
    link ("c device.vorl", "/dev/zero");
    const auto socketPath = root.getChildFile ("d socket.vorl").getFullPathName();
    const int sock = ::socket (AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    socketPath.copyToUTF8 (address.sun_path, sizeof (address.sun_path));
    // Binding a Unix socket to the path creates a socket file in the patch folder.
    ASSERT_EQ (::bind (sock, reinterpret_cast<sockaddr*> (&address), sizeof (address)), 0);
    writePatch ("e good.vorl", { { "sat_drive", "0.5" } });

    library.scan();
    // Only the regular patch is listed. The FIFO, the link to it, the device link and the socket
    // are all left out.
    EXPECT_EQ (relativePaths (library.files()), "e good.vorl");
    // Each ">" from the untitled patch would meet the FIFO first and block in open() for good.
    EXPECT_TRUE (library.step (+1, false).wasOk());
    EXPECT_EQ (processor.patchName, "e good");
    ::close (sock);
}

#include "PatchLibraryFixture.h"

#include <filesystem>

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
        std::filesystem::create_symlink (target.toStdString(), place.getFullPathName().toStdString(), error);
        ASSERT_FALSE (error) << at << " -> " << target << ": " << error.message();
    }

    // Every file under folder with its text, to see that nothing there changed.
    static juce::StringArray contentsOf (const juce::File& folder)
    {
        juce::StringArray lines;
        for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories))
            lines.add (entry.getFile().getRelativePathFrom (folder) + "=" + entry.getFile().loadFileAsString());
        lines.sort (false);
        return lines;
    }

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
    link ("deeper/relative", "../../outside/inner");
    const auto before = contentsOf (outside);
    const auto patch = library.capture();

    for (const auto* through : { "absolute/keep.vorl", "relative/keep.vorl", "relative/inner", "deeper/relative/other.vorl" })
    {
        const auto target = root.getChildFile (through);
        EXPECT_TRUE (library.checkRemovable (target).failed()) << through;
        EXPECT_TRUE (library.remove (target).failed()) << through;
        EXPECT_TRUE (library.save (*patch, target.getSiblingFile ("new.vorl")).failed()) << through;
    }
    EXPECT_EQ (contentsOf (outside), before);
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

    ASSERT_TRUE (library.save (*library.capture(), root.getChildFile ("file link.vorl")).wasOk());
    EXPECT_FALSE (root.getChildFile ("file link.vorl").isSymbolicLink());
    ASSERT_TRUE (library.remove (root.getChildFile ("folder link")).wasOk());
    EXPECT_FALSE (root.getChildFile ("folder link").isSymbolicLink());
    EXPECT_EQ (contentsOf (outside), before);
}

#include <gtest/gtest.h>

#include "ui/controls/ControlPainting.h"
#include "ui/editor/EditorLayout.h"

#include <cstdlib>

namespace
{
constexpr int exportWidth = 1280, exportHeight = 960;

// The rectangles of the default window, one control a line, in the form the artwork generator reads.
juce::String exportedLayout()
{
    controltest::ScopedLayoutSize units (exportWidth, exportHeight);
    juce::StringArray lines;
    for (const auto& p : EditorLayout::place (exportHeight))
        lines.add ("    \"" + p.memberName + "\": [" + juce::String (p.bounds.getX()) + ", " + juce::String (p.bounds.getY())
                   + ", " + juce::String (p.bounds.getWidth()) + ", " + juce::String (p.bounds.getHeight()) + "]");
    return "{\n  \"window\": [" + juce::String (exportWidth) + ", " + juce::String (exportHeight) + "],\n  \"controls\": {\n"
           + lines.joinIntoString (",\n") + "\n  }\n}\n";
}
} // namespace

// The help pages point at the controls through this export; a changed layout has to be exported
// again (the fresh file is written to the test output) so that the pages follow.
TEST (LayoutExport, theArtworkSeesTheLayoutTableAsItIs)
{
    const auto* source = std::getenv ("VORLASH_SOURCE_DIR");
    ASSERT_NE (source, nullptr);
    const auto committed = juce::File (source).getChildFile ("resources/artwork/window_layout.json");
    const auto fresh = exportedLayout();
    if (committed.loadFileAsString() != fresh)
    {
        const auto out = juce::File (VORLASH_TEST_OUTPUT_DIR).getChildFile ("window_layout.json");
        out.getParentDirectory().createDirectory();
        out.replaceWithText (fresh, false, false, "\n");
        FAIL() << "resources/artwork/window_layout.json is out of date; the current export is " << out.getFullPathName();
    }
}

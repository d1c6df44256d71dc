/*
 * Paints components headlessly into images, measures how far two images differ, and lays captioned
 * pictures out as one PNG sheet. `paint` fills an opaque background and then draws the component
 * with its children. `repaintedAfter` installs a `RepaintRecorder` as the component's cached image
 * so that it catches the areas a change asks to repaint. It then repaints only those areas over a
 * copy of `before`. `largestDifference` takes the largest `colourDistance` over all pixels. A
 * `Gallery` gathers entries into rows, and `write` measures every row in one pass before drawing
 * it in a second pass with the same widths.
 */
#include "ControlPainting.h"

#include "support/RepaintRecorder.h"
#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace
{
constexpr int margin = 12, captionHeight = 16;
// Wide enough for a short caption under a small picture.
constexpr int minimumCellWidth = 90;
} // namespace

namespace controltest
{
juce::Image paint (juce::Component& component, juce::Colour background)
{
    // Each side is at least 1, so a component with no size still gives a picture to compare.
    juce::Image image (juce::Image::ARGB, std::max (1, component.getWidth()), std::max (1, component.getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (background);
    component.paintEntireComponent (g, false);
    return image;
}

juce::Image repaintedAfter (juce::Component& component, juce::Colour background, juce::Image before,
                            const std::function<void()>& change, int& repaintedArea)
{
    // The component owns the recorder once it is installed, and installing nullptr deletes it, so
    // the recorded areas are copied out before that.
    auto* recorder = new RepaintRecorder (component);
    const bool wasVisible = component.isVisible();
    // An invisible component records no repaints, so it is shown while the change runs and its
    // visibility is restored afterwards.
    component.setVisible (true);
    component.setCachedComponentImage (recorder);
    recorder->region.clear(); // installing it repaints
    change();
    const auto areas = recorder->region;
    component.setCachedComponentImage (nullptr);
    component.setVisible (wasVisible);

    // Sums width times height of each recorded area, so a 10×4 area and a 5×5 area give 65.
    repaintedArea = 0;
    for (const auto& area : areas)
        repaintedArea += area.getWidth() * area.getHeight();
    auto after = before.createCopy();
    juce::Graphics g (after);
    // An empty clip makes this false, so a change that asked for no repaint returns an exact copy
    // of `before`.
    if (g.reduceClipRegion (areas))
    {
        g.fillAll (background);
        component.paintEntireComponent (g, false);
    }
    return after;
}

int largestDifference (const juce::Image& a, const juce::Image& b)
{
    // Different sizes return the largest int, so any tolerance check against it fails.
    if (a.getBounds() != b.getBounds())
        return std::numeric_limits<int>::max();
    int largest = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            largest = std::max (largest, colourDistance (a.getPixelAt (x, y), b.getPixelAt (x, y)));
    return largest;
}

juce::Image barIcon (int side, juce::Rectangle<int> bar)
{
    juce::Image image (juce::Image::ARGB, side, side, true);
    juce::Graphics g (image);
    g.setColour (juce::Colours::white);
    g.fillRect (bar);
    return image;
}

int colourDistance (juce::Colour a, juce::Colour b)
{
    // Compares only red, green and blue, so (10,20,30) against (13,18,30) gives 3+2+0 = 5, and the
    // largest possible value is 765.
    return std::abs (a.getRed() - b.getRed()) + std::abs (a.getGreen() - b.getGreen()) + std::abs (a.getBlue() - b.getBlue());
}

Gallery::Gallery() { juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (getDisplayTypeface()); }

Gallery::~Gallery() { juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (nullptr); }

// `rows` starts with one empty row, so `add` works before any `startRow`.
void Gallery::add (const juce::String& caption, const juce::Image& picture) { rows.back().push_back ({ caption, picture }); }

void Gallery::startRow() { rows.emplace_back(); }

juce::File Gallery::write (const juce::String& fileName) const
{
    // This measuring pass must use the same cell widths and heights as the drawing pass below, or
    // pictures would fall off the sheet.
    int width = 0, height = margin;
    for (const auto& row : rows)
    {
        int rowWidth = margin, rowHeight = 0;
        for (const auto& entry : row)
        {
            // A picture 40 pixels wide still takes a 90-pixel cell plus the 12-pixel margin, which
            // is 102.
            rowWidth += std::max (entry.picture.getWidth(), minimumCellWidth) + margin;
            rowHeight = std::max (rowHeight, entry.picture.getHeight());
        }
        width = std::max (width, rowWidth);
        height += rowHeight + captionHeight + margin;
    }

    // The sheet has no alpha and is filled opaque at once, so transparent pictures show the dark
    // fill.
    juce::Image sheet (juce::Image::RGB, width, height, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (10, 8, 16));
    g.setFont (monoFont (12.0f));

    int y = margin;
    for (const auto& row : rows)
    {
        int x = margin, rowHeight = 0;
        for (const auto& entry : row)
        {
            g.setColour (textDim);
            g.drawText (entry.caption, x, y, std::max (entry.picture.getWidth(), minimumCellWidth), captionHeight,
                        juce::Justification::centredLeft, true);
            g.drawImageAt (entry.picture, x, y + captionHeight);
            x += std::max (entry.picture.getWidth(), minimumCellWidth) + margin;
            rowHeight = std::max (rowHeight, entry.picture.getHeight());
        }
        y += rowHeight + captionHeight + margin;
    }

    const juce::File folder (VORLASH_TEST_OUTPUT_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile (fileName);
    // JUCE's `FileOutputStream` appends to an existing file, so the old file is removed first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (sheet, out);
    return file;
}
} // namespace controltest

/*
 * Paints the settings screen's veiled backdrop and its title, and lays out its labels and buttons
 * in one column centred on the screen, sized in vw and vh units. The panic button sits at the top
 * right and the three link buttons are stacked at the top left. resized works from top to bottom.
 * Each label call places a label and returns the y just under it, where that section's buttons
 * start. Each later section starts one row step below the last button row of the section before
 * it.
 */
#include "ui/screens/SettingsOverlay.h"

#include "ui/controls/Palette.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"

namespace
{
// Alpha of the black veil colour handed to paintScreenBackdrop.
constexpr float flatVeilAlpha = 0.85f;
// Sizes in vh or vw units, as their suffixes say; the title band runs from 5vh to 10vh, so the
// first label at 13vh starts below it.
constexpr float titleHeightVh = 4.5f, titleTopVh = 5.0f, titleBandVh = 5.0f;
constexpr float buttonHeightVh = 4.0f, gapVh = 0.6f, toggleWidthVw = 12.0f, labelHeightVh = 2.5f, labelWidthVw = 30.0f;
constexpr float rowSpacingVh = 1.0f, labelFontVh = 2.0f, firstLabelVh = 13.0f;
constexpr float sizeButtonWidthVw = 8.0f, sizeButtonGapVw = 0.8f, wideButtonWidthVw = 22.0f;
constexpr float edgeVw = 2.0f, edgeVh = 2.0f, panicWidthVw = 12.0f, linkWidthVw = 16.0f, linkHeightVh = 3.0f;
} // namespace

void SettingsOverlay::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    paintScreenBackdrop (g, area, [this] { return host.backdrop(); }, juce::Colours::black.withAlpha (flatVeilAlpha));
    g.setColour (textBright);
    g.setFont (displayFont (vh (titleHeightVh)).boldened());
    // The title is centred in a band as wide as the screen; the final true shortens it with an
    // ellipsis when it does not fit.
    g.drawText ("SETTINGS", juce::Rectangle<float> (0.0f, vh (titleTopVh), area.getWidth(), vh (titleBandVh)),
                juce::Justification::centred, true);
}

void SettingsOverlay::resized()
{
    // Integer halving first, so an odd width of 801 gives a centre of 400.0.
    const float cx = (float) (getWidth() / 2);
    const float bh = vh (buttonHeightVh), g = vh (gapVh), bw = vw (toggleWidthVw), lh = vh (labelHeightVh);
    const float step = vh (rowSpacingVh) + bh;
    // Positions are cut to whole pixels by the int casts.
    auto place = [] (juce::Component& c, float x, float y, float w, float h) { c.setBounds ((int) x, (int) y, (int) w, (int) h); };

    auto label = [&] (juce::Label& l, float y)
    {
        // The font is set on every layout so it follows the current height.
        l.setFont (displayFont (vh (labelFontVh)));
        place (l, cx - vw (labelWidthVw) / 2.0f, y, vw (labelWidthVw), lh);
        return y + g + lh;
    };
    auto row = [&] (std::initializer_list<juce::Component*> buttons, float y)
    {
        const auto n = (float) buttons.size();
        // Starts half the row's total width left of the centre; three buttons span 3 widths plus 2
        // gaps.
        float x = cx - (n * bw + (n - 1.0f) * g) / 2.0f;
        for (auto* b : buttons)
        {
            place (*b, x, y, bw, bh);
            x += bw + g;
        }
    };
    auto centred = [&] (juce::Component& c, float width, float y) { place (c, cx - width / 2.0f, y, width, bh); };

    const float y1 = label (styleLabel, vh (firstLabelVh));
    row ({ &bgButton, &canButton }, y1);
    row ({ &bgAnimButton, &canAnimButton, &blurButton }, y1 + step);
    row ({ &darkButton, &lightButton, &pbButton }, y1 + 2.0f * step);

    const float sizeRow = label (windowSizeLabel, y1 + 3.0f * step);
    const float sw = vw (sizeButtonWidthVw), sg = vw (sizeButtonGapVw);
    // The four size buttons use their own narrower width and gap, not the toggle width.
    float x = cx - (4.0f * sw + 3.0f * sg) / 2.0f;
    for (auto* b : sizeButtons())
    {
        place (*b, x, sizeRow, sw, bh);
        x += sw + sg;
    }

    const float splashRow = label (splashLabel, sizeRow + step);
    row ({ &splashEnableButton, &splashViewButton }, splashRow);
    const float navRow = label (patchNavLabel, splashRow + step);
    row ({ &navFolderButton, &navAllButton }, navRow);

    const float filesRow = label (filesLabel, navRow + step);
    centred (openPatchFolderButton, vw (wideButtonWidthVw), filesRow);
    // The second folder button sits one gap plus one button height under the first.
    centred (openSettingsFolderButton, vw (wideButtonWidthVw), filesRow + g + bh);

    float y = label (updatesLabel, filesRow + g + bh + step);
    for (auto* b : { &updateCheckButton, &versionButton, &startupCheckButton })
    {
        centred (*b, vw (wideButtonWidthVw), y);
        y += g + bh;
    }
    // The loop leaves y one gap and height past the last update button, so these are taken off
    // before the row step is added.
    const float tooltipsRow = label (tooltipsLabel, y - g - bh + step);
    centred (tooltipsButton, bw, tooltipsRow);

    // Right-aligned, edgeVw in from the right side.
    place (panicButton, (float) getWidth() - vw (edgeVw) - vw (panicWidthVw), vh (edgeVh), vw (panicWidthVw), bh);
    float linkY = vh (edgeVh);
    for (auto* b : { &makerSiteLinkButton, &communityLinkButton, &personalSiteLinkButton })
    {
        // Each link button is linkHeightVh plus a gap below the one before.
        place (*b, vw (edgeVw), linkY, vw (linkWidthVw), vh (linkHeightVh));
        linkY += vh (linkHeightVh) + g;
    }
}

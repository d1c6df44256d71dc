/*
 * Builds once a table giving every editor member a box made of Lengths, and resolves that table to
 * pixel rectangles for a given editor height. A Length sums a w part, an h part, a share of the
 * editor's height and at most one anchor, an edge of a member placed earlier. Rows are added
 * section by section, and the first row for a name wins. place resolves rows in table order and
 * looks anchors up among the members already placed, so an anchor must name a member added before
 * the row that uses it. The same namespace keeps the caption font table and builds element names
 * of the form "name[i]".
 */
#include "ui/editor/EditorLayout.h"

#include "ui/controls/Units.h"

#include <map>

namespace EditorLayout
{
Length operator+ (Length a, Length b)
{
    // At most one side may carry an anchor, and the sum keeps it; for example edgeOf
    // ("saveButton", centreX) - h (1.9f) keeps saveButton's centre.
    jassert (a.anchor == nullptr || b.anchor == nullptr);
    return { a.w + b.w, a.h + b.h, a.editorHeight + b.editorHeight,
             a.anchor != nullptr ? a.anchor : b.anchor, a.anchor != nullptr ? a.edge : b.edge };
}

Length operator* (float k, Length a)
{
    // Scaling is only for unanchored lengths, and the result carries no anchor.
    jassert (a.anchor == nullptr);
    return { k * a.w, k * a.h, k * a.editorHeight };
}

// b passes through the scaling above, so it must carry no anchor; a may.
Length operator- (Length a, Length b) { return a + (-1.0f * b); }

namespace
{
// Sizes that a group of controls shares.
constexpr Length smallToggle = w (0.75f * 2.5f);
// Row knobs are square at w (9) a side; smallToggle above works out to w (1.875) square.
constexpr Length rowKnob = w (9.0f);
// (2/3) × 10 - 0.6 ≈ 6.067, so three buttons with the w (0.6) gaps between them span about w
// (19.4).
const Length patchButtonWidth = (2.0f / 3.0f) * w (10.0f) - w (0.6f);

// Effect row k sits w (10 × k) below the first, the same height as an LFO panel.
constexpr float rowPitch = 10.0f;
constexpr int effectRows = 6;

// The two views of an effect row: the knobs, the panel, the bypass toggle and the stem of the
// view's LFO buttons ("noise" for noiseLfoModeButton...); the tremolo has no target button.
struct View
{
    const char* knob1;
    const char* knob2;
    const char* panel;
    const char* bypass;
    const char* lfo;
    bool hasTargetButton = true;
};

struct EffectRow
{
    View a, b;
    const char* viewToggle;
};

// Both views of a row are placed with the same offsets, so their controls share boxes. In the
// third row both views name "highpassPanel", so its second row is skipped as a duplicate.
const EffectRow effectRowMembers[effectRows] {
    { { "noiseKnob", "widthKnob", "stereoPanel", "noiseWidthBypassButton", "noise" },
      { "vibratoDepthKnob", "tremoloShapeKnob", "tremoloPanel", "tremoloBypassButton", "tremolo", false },
      "noiseTremoloViewButton" },
    { { "satDriveKnob", "satToneKnob", "saturationPanel", "saturationBypassButton", "saturation" },
      { "wfFoldKnob", "wfSymmetryKnob", "wavefoldPanel", "wavefoldBypassButton", "wavefold" },
      "saturationWavefoldViewButton" },
    { { "hpCutKnob", "hpResKnob", "highpassPanel", "highpassBypassButton", "highpass" },
      { "splitCutKnob", "splitResKnob", "highpassPanel", "splitBypassButton", "split" },
      "highpassSplitViewButton" },
    { { "lpCutKnob", "lpResKnob", "lowpassPanel", "lowpassBypassButton", "lowpass" },
      { "combFreqKnob", "combFeedbackKnob", "combPanel", "combBypassButton", "comb" },
      "lowpassCombViewButton" },
    { { "reverbSizeKnob", "reverbMixKnob", "reverbPanel", "reverbBypassButton", "reverb" },
      { "flangerDepthKnob", "flangerRateKnob", "flangerPanel", "flangerBypassButton", "flanger" },
      "reverbFlangerViewButton" },
    { { "wowFlutterKnob", "chorusKnob", "wowPanel", "wowChorusBypassButton", "wow" },
      { "phaserDepthKnob", "phaserRateKnob", "phaserPanel", "phaserBypassButton", "phaser" },
      "wowPhaserViewButton" },
};

// Example: "hpCutKnob" gives "hpCut" plus "Label", which is "hpCutLabel".
juce::String labelOf (const juce::String& knob) { return knob.upToLastOccurrenceOf ("Knob", false, false) + "Label"; }

// A name already in the table keeps its first box, and later rows for it are dropped silently.
void addRow (std::vector<Row>& out, const juce::String& member, Length x, Length y, Length width, Length height)
{
    for (const auto& row : out)
        if (row.memberName == member)
            return;
    out.push_back ({ member, x, y, width, height });
}

void addTopBar (std::vector<Row>& out)
{
    addRow (out, "prevPatchButton", w (4.95f), h (1.7f), w (2.5f), h (3.8f));
    addRow (out, "patchNameEditor", w (7.45f), h (1.7f), w (13.05f), h (3.8f));
    addRow (out, "nextPatchButton", w (20.5f), h (1.7f), w (2.5f), h (3.8f));
    // The random button is square, h (3.8) on both sides.
    addRow (out, "randomButton", w (24.5f), h (1.7f), h (3.8f), h (3.8f));

    // Example: init starts at w (28.3), save at about w (34.97) and load at about w (41.63), each
    // step being the button width plus the gap.
    const Length firstPatchButton = w (28.0f) + w (0.3f);
    const Length patchButtonGap = w (0.6f);
    const char* patchButtons[] { "initButton", "saveButton", "loadButton" };
    for (int i = 0; i < 3; ++i)
        addRow (out, patchButtons[i], firstPatchButton + static_cast<float> (i) * (patchButtonWidth + patchButtonGap),
                h (1.7f), patchButtonWidth, h (3.8f));

    // Anchored to saveButton's centre, which must already be in the table; moving left by half of
    // its h (3.8) width centres it under save.
    addRow (out, "resyncButton", edgeOf ("saveButton", Edge::centreX) - h (1.9f), h (6.25f), h (3.8f), h (2.09f));
    addRow (out, "routeButton", w (11.0f), h (7.0f), w (6.0f), h (2.5f));
}

void addView (std::vector<Row>& out, const View& v, Length rowOffset)
{
    // Every vertical position is a fixed h part plus a w part plus the row's offset, so rows keep
    // the same spacing at any height.
    const Length knobY = h (8.7f) + w (0.5f) + rowOffset;
    const Length labelY = h (7.45f) + w (5.0f) + rowOffset;
    const Length upperToggleY = h (7.2f) + w (4.0625f) + rowOffset;
    const Length lowerToggleY = h (7.7f) + w (5.9375f) + rowOffset;
    const Length editButtonY = h (8.1f) + w (7.8125f) + rowOffset;
    const Length toggleColumn = w (13.0625f);
    const Length lfoColumn = w (24.7f);
    const juce::String lfo (v.lfo);

    addRow (out, v.knob1, w (3.5f), knobY, rowKnob, rowKnob);
    addRow (out, v.knob2, w (15.5f), knobY, rowKnob, rowKnob);
    addRow (out, labelOf (v.knob1), w (3.0f), labelY, w (10.0f), h (2.5f));
    addRow (out, labelOf (v.knob2), w (15.0f), labelY, w (10.0f), h (2.5f));
    addRow (out, v.bypass, toggleColumn, upperToggleY, smallToggle, smallToggle);
    // The tremolo view has no target button, so it gets only the free and edit boxes.
    if (v.hasTargetButton)
        addRow (out, lfo + "LfoModeButton", lfoColumn, upperToggleY, smallToggle, smallToggle);
    addRow (out, lfo + "LfoFreeButton", lfoColumn, lowerToggleY, smallToggle, smallToggle);
    addRow (out, lfo + "LfoEditButton", lfoColumn, editButtonY, smallToggle, smallToggle);
    // Panels are w (20) wide and w (10) tall, exactly one row pitch.
    addRow (out, v.panel, w (28.0f), h (9.5f) + rowOffset, w (20.0f), w (10.0f));
}

void addEffectRows (std::vector<Row>& out)
{
    for (int k = 0; k < effectRows; ++k)
    {
        const auto& row = effectRowMembers[k];
        // Example: the third row, the highpass and split row, is offset by w (20).
        const Length rowOffset = w (rowPitch * static_cast<float> (k));
        addView (out, row.a, rowOffset);
        addView (out, row.b, rowOffset);
        // The view toggle sits in the toggle column at the lower toggle height, under the bypass
        // toggle.
        addRow (out, row.viewToggle, w (13.0625f), h (7.7f) + w (5.9375f) + rowOffset, smallToggle, smallToggle);
    }

    // Both auto-gain buttons share one box just under the saturation row's view toggle, so that
    // toggle must be placed first.
    const Length autoGainY = edgeOf ("saturationWavefoldViewButton", Edge::bottom) + h (0.5f);
    addRow (out, "saturationAutoGainButton", w (13.0625f), autoGainY, smallToggle, smallToggle);
    addRow (out, "wavefoldAutoGainButton", w (13.0625f), autoGainY, smallToggle, smallToggle);
    // This y equals the edit-button height of the third row, h (8.1) + w (7.8125) + w (20), in the
    // toggle column.
    addRow (out, "splitFilterButton", w (13.0625f), h (8.1f) + w (27.8125f), smallToggle, smallToggle);
}

void addGrid (std::vector<Row>& out, const char* array, Length column0, Length column1, Length top, Length rowStep,
              Length width, Length height)
{
    // Even indices go to column0 and odd ones to column1, two per row; for example index 5 sits in
    // column1, two rowSteps below top.
    for (int i = 0; i < 8; ++i)
        addRow (out, elementName (array, i), i % 2 == 0 ? column0 : column1,
                top + static_cast<float> (i / 2) * rowStep, width, height);
}

void addRightSection (std::vector<Row>& out)
{
    addRow (out, "quantizeButton", w (61.45f), h (2.16f), w (5.25f), h (3.04f));
    addRow (out, "bypassAllButton", w (67.3f), h (2.16f), w (5.25f), h (3.04f));
    addRow (out, "graskKnob", w (59.5f), h (7.7f), w (15.0f), w (15.0f));
    addRow (out, "graskLabel", w (59.5f), h (6.45f) + w (7.5f), w (15.0f), h (2.5f));
    addRow (out, "makerSiteButton", w (82.0f), {}, w (16.0f), h (8.0f));
    addRow (out, "mixKnob", w (82.0f), h (7.7f), w (15.0f), w (15.0f));
    addRow (out, "mixLabel", w (82.0f), h (6.45f) + w (7.5f), w (15.0f), h (2.5f));
    // The eight algorithm buttons form two columns of four starting below the grask knob.
    addGrid (out, "algorithmButtons", w (61.3125f), w (67.25f), h (11.2f) + w (15.0f), h (3.0f), w (5.4375f), h (2.5f));
    addRow (out, "canAnimation", w (65.75f), {}, w (25.0f), h (93.75f));

    const Length switchRowY = h (11.7f) + w (25.0f);
    addRow (out, "slewSlider", w (61.3625f), switchRowY, w (7.0f), h (3.8f));
    addRow (out, "antiAliasButton", w (68.3625f), switchRowY, w (4.075f), h (3.8f));
    addRow (out, "limiterButton", w (83.875f), switchRowY, w (3.75f), h (3.8f));
    addRow (out, "autoGainButton", w (87.625f), switchRowY, w (3.75f), h (3.8f));
    addRow (out, "oversampleButton", w (91.375f), switchRowY, w (3.75f), h (3.8f));

    const Length delayKnob = w (10.125f);
    const Length delayKnobY = h (17.5f) + w (25.0f);
    const Length delayLabelY = h (16.25f) + w (30.0625f);
    addRow (out, "delayMixLeftKnob", w (59.9f), delayKnobY, delayKnob, delayKnob);
    addRow (out, "delayMixLeftLabel", w (59.9f), delayLabelY, delayKnob, h (2.5f));
    addRow (out, "delayMixRightKnob", w (86.225f), delayKnobY, delayKnob, delayKnob);
    addRow (out, "delayMixRightLabel", w (86.225f), delayLabelY, delayKnob, h (2.5f));

    const Length timeY = h (18.5f) + w (35.125f);
    const Length timeWidth = w (6.75f);
    addRow (out, "delayTimeLeftSlider", w (61.5875f), timeY, timeWidth, h (12.5f) + w (0.6f));
    addRow (out, "delayTimeRightSlider", w (87.9125f), timeY, timeWidth, h (12.5f) + w (0.6f));
    const Length stepRow = h (3.125f) + w (0.25f);
    const Length stepWidth = w (3.175f);
    const Length stepHeight = h (3.125f) - w (0.15f);
    // Eight step buttons per side, two columns of four, starting at the time slider's top y.
    addGrid (out, "delayLeftStepButtons", w (61.5875f), w (65.1625f), timeY, stepRow, stepWidth, stepHeight);
    addGrid (out, "delayRightStepButtons", w (87.9125f), w (91.4875f), timeY, stepRow, stepWidth, stepHeight);
    addRow (out, "delayTimeLeftLabel", w (61.5875f), h (18.8f) + w (35.125f), timeWidth, h (2.5f));
    addRow (out, "delayTimeRightLabel", w (87.9125f), h (18.8f) + w (35.125f), timeWidth, h (2.5f));
    addRow (out, "delayFreeButton", w (58.4f), h (15.3f) + w (35.125f), w (3.375f), w (3.375f));

    const Length slowLinkY = h (31.5f) + w (35.725f);
    addRow (out, "slowDelayButton", w (61.5875f), slowLinkY, timeWidth, h (3.8f));
    addRow (out, "linkButton", w (87.9125f), slowLinkY, timeWidth, h (3.8f));
    addRow (out, "delayWidthSlider", w (61.5875f), h (35.6f) + w (35.725f), timeWidth, w (3.0f));
    addRow (out, "freezeButton", w (88.75625f), h (37.8f) + w (35.725f), w (5.0625f), w (5.0625f));
    addRow (out, "outputKnob", w (86.225f), h (9.7f) + w (15.0f), delayKnob, delayKnob);
    addRow (out, "outputLabel", w (86.225f), h (8.45f) + w (20.0625f), delayKnob, h (2.5f));
    addRow (out, "vuMeter", w (83.597f), w (25.0f) - h (2.792f), w (2.25f), h (12.6f));
}

void addBottomEdge (std::vector<Row>& out)
{
    // Bottom-edge rows are measured up from the editor's height, so they stay at the bottom when
    // it changes.
    const Length bottom = editorHeight();
    const Length sliderY = bottom - h (7.5f) + w (1.0f);
    const Length captionY = bottom - h (10.0f) + w (1.0f);
    addRow (out, "speedSlider", w (3.0f), sliderY, w (20.0f), w (3.5f));
    addRow (out, "speedLabel", w (3.0f), captionY, w (20.0f), h (2.5f));
    addRow (out, "graskLfoRateLabel", w (3.0f), sliderY, w (20.0f), w (3.5f));
    addRow (out, "graskLfoViewButton", w (24.7f), bottom - h (11.5f) + w (1.8125f), smallToggle, smallToggle);
    addRow (out, "graskLfoFreeButton", w (24.7f), bottom - h (11.5f) + w (3.8875f), smallToggle, smallToggle);
    addRow (out, "graskLfoEditButton", w (24.7f), bottom - h (11.25f) + w (5.9625f), smallToggle, smallToggle);
    addRow (out, "gateSlider", w (28.0f), sliderY, w (20.0f), w (3.5f));
    addRow (out, "gateLabel", w (28.0f), captionY, w (20.0f), h (2.5f));
    addRow (out, "settingsButton", w (98.5f) - h (7.6f), bottom - h (6.0f), h (3.8f), h (3.8f));
    addRow (out, "helpButton", w (99.0f) - h (3.8f), bottom - h (6.0f), h (3.8f), h (3.8f));
    addRow (out, "logoComponent", w (59.5f) - h (7.6f), bottom - h (9.26f) - w (1.0f), w (45.0f), h (10.26f));
}

std::vector<Row> buildRows()
{
    std::vector<Row> out;
    // The background animation is the first row and covers w (100) by h (100).
    addRow (out, "bgAnimation", {}, {}, w (100.0f), h (100.0f));
    addTopBar (out);
    addEffectRows (out);
    addRow (out, "outputScope", w (49.0f), {}, w (10.0f), h (105.0f));
    addRightSection (out);
    addBottomEdge (out);
    return out;
}

int resolve (const Length& length, int editorHeightPixels, const std::map<juce::String, juce::Rectangle<int>>& placed)
{
    // Truncated toward zero, so 12.9 px becomes 12.
    float value = vw (length.w) + vh (length.h) + length.editorHeight * static_cast<float> (editorHeightPixels);
    if (length.anchor != nullptr)
    {
        // std::map::at throws std::out_of_range if the anchor has not been placed yet, which
        // enforces the table's order rule.
        const auto& other = placed.at (length.anchor);
        value += static_cast<float> (length.edge == Edge::centreX ? other.getCentreX() : other.getBottom());
    }
    return static_cast<int> (value);
}

const char* const knobCaptionLabels[] {
    "graskLabel", "hpCutLabel", "hpResLabel", "lpCutLabel", "lpResLabel", "satDriveLabel", "satToneLabel",
    "widthLabel", "noiseLabel", "mixLabel", "outputLabel", "wfFoldLabel", "wfSymmetryLabel", "splitCutLabel",
    "splitResLabel", "vibratoDepthLabel", "tremoloShapeLabel", "wowFlutterLabel", "chorusLabel", "reverbSizeLabel",
    "reverbMixLabel", "flangerDepthLabel", "flangerRateLabel", "phaserDepthLabel", "phaserRateLabel",
    "combFreqLabel", "combFeedbackLabel", "delayMixLeftLabel", "delayMixRightLabel"
};

std::vector<CaptionFont> buildCaptionFonts()
{
    // The large size is exactly twice the caption size.
    constexpr float caption = 1.46f, large = 2.92f, speed = 1.67f;
    std::vector<CaptionFont> fonts;
    // graskLabel and mixLabel are in this list at caption size and are added again below at the
    // large size, so the table holds two entries for each.
    for (const auto* label : knobCaptionLabels)
        fonts.push_back ({ label, caption, true });
    fonts.push_back ({ "delayTimeLeftLabel", caption, true });
    fonts.push_back ({ "delayTimeRightLabel", caption, true });
    fonts.push_back ({ "graskLabel", large, true });
    fonts.push_back ({ "mixLabel", large, true });
    fonts.push_back ({ "gateLabel", caption, true });
    fonts.push_back ({ "speedLabel", speed, true });
    fonts.push_back ({ "graskLfoRateLabel", caption, true });
    fonts.push_back ({ "patchNameEditor", speed, false });
    return fonts;
}
} // namespace

const std::vector<Row>& rows()
{
    // Built on first use and kept for the program's life; C++ makes the initialisation of a
    // function-local static run once.
    static const auto table = buildRows();
    return table;
}

std::vector<Placed> place (int editorHeightPixels)
{
    // The boxes placed so far, keyed by member name, so a later row can anchor to an earlier one.
    std::map<juce::String, juce::Rectangle<int>> placed;
    std::vector<Placed> out;
    out.reserve (rows().size());
    for (const auto& row : rows())
    {
        const juce::Rectangle<int> bounds (resolve (row.x, editorHeightPixels, placed), resolve (row.y, editorHeightPixels, placed),
                                           resolve (row.width, editorHeightPixels, placed),
                                           resolve (row.height, editorHeightPixels, placed));
        // Stored before the next row is resolved, so any later row can anchor to this one.
        placed[row.memberName] = bounds;
        out.push_back ({ row.memberName, bounds });
    }
    return out;
}

// Example: elementName ("algorithmButtons", 3) gives "algorithmButtons[3]", the form addGrid uses
// for its rows.
juce::String elementName (const char* arrayName, int index) { return juce::String (arrayName) + "[" + juce::String (index) + "]"; }

const std::vector<CaptionFont>& captionFonts()
{
    static const auto table = buildCaptionFonts();
    return table;
}
} // namespace EditorLayout

/*
 * Works out what the saturation and wave-folder panels draw: the knob values after the LFO swing,
 * and the two ends of the swing as range curves while the LFO drives a target. The mode tests from
 * LfoDisplayRules choose the targets: mode 0 drives drive or fold, mode 1 tone or symmetry, mode 2
 * both.
 */
#include "ui/editor/ShaperPanelRules.h"

#include "ui/editor/LfoDisplayRules.h"

#include <algorithm>

namespace
{
constexpr int bothTargetsMode = 2;

float unitClamp (float v) noexcept
{
    return std::clamp (v, 0.0f, 1.0f);
}

// Checks depth and one target selector; mode 3 fails both selectors, so bypass never swings.
bool swingsTarget (float depth, int mode, bool (*selects) (int) noexcept) noexcept
{
    return depth > lfoActiveDepth && selects (mode);
}
} // namespace

SaturationView saturationView (float drive, float tone, float depth, int mode, float w) noexcept
{
    SaturationView view;
    view.drive = drive;
    // Tone is clamped to 0..1 here; drive passes through unclamped when the LFO does not drive it.
    view.tone = unitClamp (tone);
    if (swingsTarget (depth, mode, modulatesSecondTarget))
        view.tone = unitModulation (view.tone, w, depth);
    if (swingsTarget (depth, mode, modulatesFirstTarget))
    {
        view.showsRange = true;
        // Drive ± depth / 2, clamped: drive 0.8 with depth 0.6 gives 0.5..1.0.
        view.lowestDrive = unitClamp (drive - depth * 0.5f);
        view.highestDrive = unitClamp (drive + depth * 0.5f);
        view.drive = unitModulation (drive, w, depth);
    }
    return view;
}

WavefoldView wavefoldView (float fold, float symmetry, float depth, int mode, float w)
{
    WavefoldView view;
    view.fold = fold;
    view.symmetry = symmetry;
    if (swingsTarget (depth, mode, modulatesSecondTarget))
        view.symmetry = unitModulation (symmetry, w, depth);

    if (! isLfoActive (depth, mode))
    {
        // While inactive, the panel mode is the clamped mode and the caption follows it, so mode 1
        // shows "sym".
        view.panelMode = std::clamp (mode, 0, lfoBypassMode);
        view.caption = lfoModeCaption (mode, "fold", "sym");
        return view;
    }

    if (modulatesFirstTarget (mode))
        view.fold = unitModulation (fold, w, depth);

    const float half = depth * 0.5f;
    view.showsRange = true;
    // Mode 1 swings symmetry only, so the fold range collapses to the knob value.
    if (mode == 1)
    {
        view.lowFold = view.highFold = fold;
        view.lowSymmetry = unitClamp (symmetry - half);
        view.highSymmetry = unitClamp (symmetry + half);
    }
    else
    {
        view.lowFold = unitClamp (fold - half);
        view.highFold = unitClamp (fold + half);
        view.lowSymmetry = view.highSymmetry = symmetry;
    }
    // While active, the panel mode and caption are always those of both targets, "fold+symmetry",
    // whatever mode was selected.
    view.panelMode = bothTargetsMode;
    view.caption = lfoModeCaption (bothTargetsMode, "fold", "symmetry");
    return view;
}

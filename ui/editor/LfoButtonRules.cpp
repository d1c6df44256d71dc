/*
 * Pure stepping rules for the LFO buttons. A normalised value is turned into its stored step,
 * advanced by one and wrapped. The bar binding picks parameters and captions from the grask LFO's
 * on state and edit mode.
 */
#include "ui/editor/LfoButtonRules.h"

#include "engine/processor/ParameterIds.h"
#include "ui/editor/StepRounding.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int numLfoModes = 4;
constexpr int numGraskEditModes = 3;
constexpr int graskPhaseEdit = 1, graskShapeEdit = 2;

// The stored step of an int parameter's normalised value, by the one rounding rule.
int storedStep (float normalised, int lastStep) noexcept
{
    // A NaN or infinite value counts as step 0.
    if (! std::isfinite (normalised))
        return 0;
    const float steps = static_cast<float> (lastStep);
    // The product is clamped to 0..lastStep before rounding, so an out-of-range 1.5 with lastStep
    // 3 reads as 3.
    return nearestStep (std::clamp (normalised * steps, 0.0f, steps));
}
} // namespace

float nextLfoModeValue (float normalisedMode) noexcept
{
    // Example: 1.0 is step 3, which wraps to 0 and gives 0.0; 0.0 steps to 1 and gives 1/3.
    const int next = (storedStep (normalisedMode, numLfoModes - 1) + 1) % numLfoModes;
    return static_cast<float> (next) / static_cast<float> (numLfoModes - 1);
}

EditModes nextEditModes (EditModes modes) noexcept
{
    // Phase goes to shape, shape to off, off to phase; with both flags set, phase wins and the
    // result is shape.
    if (modes.phase)
        return { false, true };
    if (modes.shape)
        return {};
    return { true, false };
}

int nextGraskEditMode (float normalisedEdit) noexcept
{
    // Example: 1.0 is step 2, which wraps to mode 0.
    return (storedStep (normalisedEdit, numGraskEditModes - 1) + 1) % numGraskEditModes;
}

GraskBarBinding graskBarBinding (bool graskLfoOn, int editMode) noexcept
{
    // Off always restores wow speed and gate. Any mode other than 1 or 2, including out-of-range
    // ones, binds the rate.
    if (! graskLfoOn)
        return { ParameterIds::wowSpeed, "wow + chorus speed", ParameterIds::gate, "GATE" };
    if (editMode == graskPhaseEdit)
        return { ParameterIds::graskLfoPhase, "PHASE", ParameterIds::graskLfoDepth, "GRASK DEPTH" };
    if (editMode == graskShapeEdit)
        return { ParameterIds::graskLfoShape, "SHAPE", ParameterIds::graskLfoDepth, "GRASK DEPTH" };
    return { ParameterIds::graskLfoRate, "grask rate", ParameterIds::graskLfoDepth, "GRASK DEPTH" };
}

#pragma once

// What the LFO buttons' clicks step to.

// A target button: the next of modes 0, 1, 2, 3 (bypass), then 0 again, as a normalised value.
float nextLfoModeValue (float normalisedMode) noexcept;

// A panel's edit button: off, phase edit, shape edit, off.
struct EditModes
{
    bool phase = false, shape = false;
};
EditModes nextEditModes (EditModes modes) noexcept;

// The grask LFO's edit button: modes 0 (rate), 1 (phase), 2 (shape), then 0 again.
int nextGraskEditMode (float normalisedEdit) noexcept;
inline constexpr float graskEditModeValue (int mode) noexcept { return static_cast<float> (mode) * 0.5f; }

// What the two bar sliders drive and say: the wow speed and the gate, or the grask LFO's rate,
// phase or shape and its depth while the grask LFO is on.
struct GraskBarBinding
{
    const char* speedParameter;
    const char* speedCaption;
    const char* gateParameter;
    const char* gateCaption;
};
GraskBarBinding graskBarBinding (bool graskLfoOn, int editMode) noexcept;

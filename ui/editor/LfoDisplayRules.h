#pragma once

#include <juce_core/juce_core.h>

#include <array>

// How the display shows what an LFO does to its targets. w is the LFO's value 0..1, d its
// depth, mode its target selector (0 first target, 1 second, 2 both, 3 bypass).

inline constexpr float lfoActiveDepth = 0.001f;
inline constexpr int lfoBypassMode = 3;

bool isLfoActive (float depth, int mode) noexcept;
bool modulatesFirstTarget (int mode) noexcept;   // modes 0 and 2
bool modulatesSecondTarget (int mode) noexcept;  // modes 1 and 2

// The LFO's value as the display draws it (the processor's wave with a fixed soft edge).
float lfoDisplayValue (float phase, int shape, float phaseOffset) noexcept;

// A 0..1 value swung by d / 2 each way.
float unitModulation (float v, float w, float depth) noexcept;

// A resonance swung by d each way, then clamped.
float resonanceModulation (float v, float w, float depth, float lowest, float highest) noexcept;

// A frequency swung by up to 24 semitones each way at full depth, then clamped.
void modulateFrequency (float& value, float w, float depth, float lowest, float highest) noexcept;

// Two targets of one LFO after its swing of (w - 0.5) x d (unit rule on each target the mode
// selects); unchanged while the LFO is not active.
struct TargetPair
{
    float first = 0.0f, second = 0.0f;
};
TargetPair modulateTargets (TargetPair values, float w, float depth, int mode) noexcept;

// The flanger and phaser panels: depth swung by d / 2, the rate in Hz by d each way, within
// lowestHz..highestHz.
struct SweptEffect
{
    float depth = 0.0f, rateHz = 0.0f;
};
SweptEffect modulateSweptEffect (SweptEffect values, float w, float depth, int mode, float lowestHz, float highestHz) noexcept;

// A panel's caption by mode: the first word, the second, both joined by "+", else nothing.
juce::String lfoModeCaption (int mode, const juce::String& first, const juce::String& second);

inline const std::array<juce::String, 4> lfoTargetLetters { "a", "b", "c", "X" };
inline const std::array<juce::String, 5> lfoShapeNames { "SINE", "SAW UP", "SAW DN", "TRIANGLE", "SQUARE" };

// What a button shows: its caption and whether it is lit.
struct ButtonFace
{
    juce::String text;
    bool lit = false;
};

// A target button: the letter of the mode clamped to 0..3, lit unless that is the bypass "X".
ButtonFace lfoTargetButton (int mode);

// An edit button: "p" in phase edit, else "s" in shape edit, else unlit and empty.
ButtonFace lfoEditButton (bool phaseEdit, bool shapeEdit);

#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

// The delay section's link modes: "LNK" links nothing, "LNK1" times and mixes, "LNK2" mixes
// only, "LNK3" times only. Shift, or the right button, links a pair whatever the mode.

inline constexpr int numLinkModes = 4;

// The mode of a normalised "link" value, 0 when there is none.
int linkIndex (std::optional<float> normalisedLink) noexcept;

// The normalised value a click on the link button writes: the next mode, after "LNK3" "LNK".
float nextLinkValue (int mode) noexcept;

// The link button's caption, lit in every mode but "LNK".
juce::String linkCaption (int mode);
bool isLinkLit (int mode) noexcept;

enum class DelayPair { times, mixes };

// Whether the partner of a control of the pair follows it.
bool linksPair (DelayPair pair, int mode, bool shift, bool rightButton) noexcept;

// A right press on a delay-mix knob copies it to its partner at once in the modes linking mixes.
bool rightPressCopiesMix (int mode) noexcept;

struct DelayPartnerRow
{
    const char* control;  // the editor's member names
    const char* partner;
    DelayPair pair;
};

inline constexpr std::array<DelayPartnerRow, 6> delayPartners { {
    { "delayTimeLeftSlider", "delayTimeRightSlider", DelayPair::times },
    { "delayTimeRightSlider", "delayTimeLeftSlider", DelayPair::times },
    { "delayLeftStepButtons", "delayRightStepButtons", DelayPair::times },
    { "delayRightStepButtons", "delayLeftStepButtons", DelayPair::times },
    { "delayMixLeftKnob", "delayMixRightKnob", DelayPair::mixes },
    { "delayMixRightKnob", "delayMixLeftKnob", DelayPair::mixes },
} };

// The member name of the control that follows the named one, nullptr when none follows (or the
// control has no partner).
const char* followingPartner (const juce::String& control, int mode, bool shift, bool rightButton);

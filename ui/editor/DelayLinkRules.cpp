/*
 * Maps the normalised "link" parameter to a mode 0..3 and back, builds the link button's caption,
 * and decides from the mode, the pair and the modifiers whether a partner follows.
 */
#include "ui/editor/DelayLinkRules.h"

#include "ui/editor/StepRounding.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int lastLinkMode = numLinkModes - 1;
constexpr int linkBoth = 1, linkMixes = 2, linkTimes = 3;
} // namespace

int linkIndex (std::optional<float> normalisedLink) noexcept
{
    if (! normalisedLink || ! std::isfinite (*normalisedLink))
        return 0;
    // Example: 0.66 × 3 = 1.98, which gives step 2, mixes only; values below 0 or above 1 clamp to
    // modes 0 and 3.
    const float scaled = *normalisedLink * static_cast<float> (lastLinkMode);
    return nearestStep (std::clamp (scaled, 0.0f, static_cast<float> (lastLinkMode)));
}

float nextLinkValue (int mode) noexcept
{
    // Example: mode 1 gives 2 / 3 ≈ 0.667, which linkIndex reads back as 2; mode 3 wraps to 0 / 3
    // = 0.
    return static_cast<float> ((mode + 1) % numLinkModes) / static_cast<float> (lastLinkMode);
}

juce::String linkCaption (int mode)
{
    return mode > 0 ? "LNK" + juce::String (mode) : juce::String ("LNK");
}

bool isLinkLit (int mode) noexcept
{
    return mode > 0;
}

bool linksPair (DelayPair pair, int mode, bool shift, bool rightButton) noexcept
{
    if (shift || rightButton)
        return true;
    // The times pair links in modes 1 and 3, the mixes pair in modes 1 and 2.
    return mode == linkBoth || mode == (pair == DelayPair::times ? linkTimes : linkMixes);
}

bool rightPressCopiesMix (int mode) noexcept
{
    return linksPair (DelayPair::mixes, mode, false, false);
}

const char* followingPartner (const juce::String& control, int mode, bool shift, bool rightButton)
{
    // The first row naming the control decides; a name missing from the table gives nullptr.
    for (const auto& row : delayPartners)
        if (control == row.control)
            return linksPair (row.pair, mode, shift, rightButton) ? row.partner : nullptr;
    return nullptr;
}

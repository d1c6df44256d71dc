#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/controls/CachedLayer.h"
#include "ui/controls/KeptWithComponent.h"
#include "ui/controls/ScaledIcon.h"
#include "ui/controls/TurnedIcon.h"

namespace QmButton
{
// The delay freeze button: the snowflake icon, turned by `rotation` and, while frozen,
// pulsing in opacity with `pulsePhase`. The owner advances both and repaints.
class FreezeButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    FreezeButtonLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background,
                               bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    // Opacity of the frozen icon: between 0.4 and 1.
    static float pulseOpacity (float phase);

    // The icon looks the same under every sixth of a turn.
    static constexpr int iconSymmetry = 6;

    juce::Image offIcon, onIcon;
    float rotation = 0.0f;
    float pulsePhase = 0.0f;

private:
    ScaledIcon offScaled, onScaled;
    TurnedIcon offTurned, onTurned;
};

// The LFO edit buttons: a pill, pulsing accent while on; the edit icon when the button has no text.
class PhaseButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    PhaseButtonLookAndFeel();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& background,
                               bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    // Alpha of the pulsing accent while on: between 0.3 and 1.
    static float pulseAlpha (float phase);

    juce::Image icon;
    float pulsePhase = 0.0f;

private:
    ScaledIcon scaledIcon;
};

// Image buttons drawn as JUCE draws them, each state's picture scaled once and copied from
// then on: the scaled, tinted artwork costs millions of instructions, and every repaint of
// the area under the button paints it again.
class CachedImageLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawImageButton (juce::Graphics&, juce::Image*, int imageX, int imageY, int imageW, int imageH,
                          const juce::Colour& overlayColour, float imageOpacity, juce::ImageButton&) override;

private:
    const juce::Identifier faceKey = ownersKey (this, "qmImageButtonFace");
};
} // namespace QmButton

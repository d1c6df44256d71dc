#pragma once

#include "ui/editor/BCAPE.h"
#include "ui/editor/KnobText.h"
#include "ui/screens/ScreenLinks.h"

#include <span>

// Every control of the editor as data: one row per knob, button, bar and caption with the
// member it lives in, the parameter it is bound to, its text, tooltip and style. The editor
// builds and binds the controls in one loop per table; the tests walk the same tables.
namespace ControlInventory
{
// A member of the editor seen as one of its bases, so rows of one table can hold members
// of different types.
template <typename Base, auto member>
Base& memberOf (BCAPE& editor)
{
    return editor.*member;
}

template <typename Base>
using Accessor = Base& (*) (BCAPE&);

// The member's name as findControl knows it, and the member.
#define EDITOR_MEMBER(Base, name) #name, &ControlInventory::memberOf<Base, &BCAPE::name>

enum class ButtonStyle
{
    bordered,            // bgMid, text textBright, accentBright when on
    borderedToggle,      // off bgRaised, on accentBright
    roundedToggle,       // off bgRaised, on accentBright
    roundedViewToggle,   // off bgRaised, on accentDark
    bypassToggle,        // off accentBright, on bgRaised: lit while the stage runs
    compactToggle,       // off bgRaised, on accentBright
    freezeIcon,          // the editor's freeze look
    phaseIcon            // the editor's LFO edit look
};

void applyButtonStyle (BCAPE& editor, juce::Button& button, ButtonStyle style);

struct KnobRow
{
    const char* knobName;
    Accessor<QmSlider> knob;
    const char* labelName;
    Accessor<juce::Label> label;
    Accessor<std::unique_ptr<BCAPE::SliderAttachment>> attachment;
    const char* parameterId;
    const char* caption;
    int dots;
    KnobText valueText;
    bool large = false;         // dot size 2.25, pointer 2, clamped value box, caption 28
    float textScale = 1.0f;
    bool hidden = false;        // shown later by the view refresh
    bool darkFill = false;      // rotary fill accentDark instead of accentBright
};

// Buttons bound to a switch parameter.
struct ToggleRow
{
    const char* name;
    Accessor<juce::Button> button;
    Accessor<std::unique_ptr<BCAPE::ButtonAttachment>> attachment;
    const char* parameterId;
    const char* text;
    const char* tooltip;
    ButtonStyle style;
};

// Bar and vertical sliders bound to a parameter.
struct BarRow
{
    const char* name;
    Accessor<juce::Slider> slider;
    Accessor<std::unique_ptr<BCAPE::SliderAttachment>> attachment;
    const char* parameterId;
    bool darkTrack;
    bool vertical;
};

// Buttons driven by handlers rather than attachments.
struct ButtonRow
{
    const char* name;
    Accessor<juce::Button> button;
    const char* text;
    const char* tooltip;
    ButtonStyle style;
    bool clickTogglesState;
};

// How an LFO's free button acts: a momentary button that writes the free flag itself and tells
// the panel, the same without the panel, or a toggle whose attachment writes the flag.
enum class FreeButton
{
    momentary,
    momentaryParameterOnly,
    attached
};

// The target, free and edit buttons of one LFO, the LFO they write and the panel they edit; the
// target button is absent for the tremolo's. Only the saturation and wave-folder free buttons
// are bound to a parameter.
struct LfoButtonRow
{
    const char* targetName;
    Accessor<juce::Button> target;
    const char* targetTooltip;
    const char* freeName;
    Accessor<juce::Button> free;
    const char* editName;
    Accessor<juce::Button> edit;
    LfoId lfo;
    Accessor<LfoPanel> panel;
    FreeButton freeButton = FreeButton::momentary;
};

struct CaptionRow
{
    const char* name;
    Accessor<juce::Label> label;
    const char* text;
    float fontHeight;
    bool hidden;
};

// The LFO panels, their captions (the tremolo panel has none) and the LFO their callbacks
// write; the high-pass panel writes the split LFO's instead while "split_mode" is on.
struct PanelRow
{
    const char* name;
    Accessor<LfoPanel> panel;
    const char* caption;
    LfoId lfo;
};

std::span<const KnobRow> knobs();
std::span<const ToggleRow> toggles();
std::span<const BarRow> bars();
std::span<const ButtonRow> buttons();
std::span<const LfoButtonRow> lfoButtons();
std::span<const CaptionRow> captions();
std::span<const PanelRow> panels();

inline constexpr const char* algorithmTexts[8] = { "STD", "JIT", "RND", "CUB", "BTK", "DWN", "COR", "NSH" };
inline constexpr const char* lfoFreeTooltip = "Free LFO rate";
inline constexpr const char* lfoEditTooltip = "Edit LFO";
inline constexpr const char* lfoTargetText = "a";
inline constexpr const char* makerSiteAddress = ScreenLinks::makerSiteAddress;
} // namespace ControlInventory

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The window's one fixed design as data: every control's rectangle in window units, walked by
// the editor's layout and by the tests alike.
namespace EditorLayout
{
// The integer edge of a control placed earlier that a length starts from.
enum class Edge
{
    none,
    centreX,
    bottom
};

// w percent of the layout width plus h percent of the layout height, plus `editorHeight` times
// the editor's current height in pixels (the rows held to the bottom edge), plus the edge of an
// earlier control. Converted to whole pixels by truncation where it becomes a bound.
struct Length
{
    float w = 0.0f;
    float h = 0.0f;
    float editorHeight = 0.0f;
    const char* anchor = nullptr;
    Edge edge = Edge::none;
};

Length operator+ (Length a, Length b);
Length operator- (Length a, Length b);
Length operator* (float k, Length a);

constexpr Length w (float percent) { return { percent }; }
constexpr Length h (float percent) { return { 0.0f, percent }; }
constexpr Length editorHeight() { return { 0.0f, 0.0f, 1.0f }; }
constexpr Length edgeOf (const char* member, Edge edge) { return { 0.0f, 0.0f, 0.0f, member, edge }; }

struct Row
{
    juce::String memberName;
    Length x, y, width, height;
};

// Every rectangle of the window in the order the layout places them; a member that two views
// share appears once.
const std::vector<Row>& rows();

struct Placed
{
    juce::String memberName;
    juce::Rectangle<int> bounds;
};

// The rows resolved with the published layout units (setLayoutSize) for an editor whose
// current height is editorHeightPixels.
std::vector<Placed> place (int editorHeightPixels);

// The name an element of a member array is registered under: "algorithmButtons[3]".
juce::String elementName (const char* arrayName, int index);

// The captions of the delay step buttons, set again at every layout.
inline constexpr const char* delayStepLabels[8] { "1", "2", "3", "4", "6", "8", "16", "32" };

// The full-window screens, given the editor's local bounds at every layout, in this order.
inline constexpr const char* fullWindowScreens[] { "settingsOverlay", "helpOverlay", "chainOverlay",
                                                   "splashOverlay", "updateOverlay", "bgAnimWarningOverlay" };

// The caption fonts the layout sets after placing everything, in this order (later entries win).
struct CaptionFont
{
    juce::String memberName;
    float heightVh;
    bool bold;
};

const std::vector<CaptionFont>& captionFonts();
} // namespace EditorLayout

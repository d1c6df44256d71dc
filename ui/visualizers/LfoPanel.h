#pragma once

#include "ui/controls/CachedLayer.h"
#include "ui/visualizers/BackdropLayer.h"
#include "ui/visualizers/TraceFootprint.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// How a panel turns a pointer position into LFO values.
struct LfoPointerRules
{
    int rateSteps;              // highest rate step
    float rateMargin;           // pixels at either side outside the rate span
    bool rateSnapsToNearest;    // a locked rate goes to the nearest step (halves to even) instead of truncating
    bool depthBelowTitleBand;   // the depth span starts vh (1) lower, as the plot does
    float depthSpanScale;       // the depth span as a share of the height between the margins
    bool hasShapeEdit;
    juce::String (*rateLabel) (float rateIndex);
};

// Comb, flanger, phaser and filter panels.
extern const LfoPointerRules plotPanelRules;
// Reverb and stereo panels: the depth spans the height between the margins.
extern const LfoPointerRules ringPanelRules;
// Tremolo panel: eleven steps between the margins, no shape editing.
extern const LfoPointerRules tremoloPanelRules;

// The part every LFO panel shares: the LFO state the editor pushes in, the pointer
// gestures that edit rate, depth, phase offset and shape, the edit modes, the four
// callbacks, and the overlays and markers drawn over each panel's own picture.
class LfoPanel : public juce::Component
{
public:
    ~LfoPanel() override = default;

    std::function<void (float)> onLfoRateChange;
    std::function<void (float)> onLfoDepthChange;
    std::function<void (float)> onLfoPhaseOffsetChange;
    std::function<void (int)> onLfoShapeChange;

    // Non-finite values are ignored by every float setter.
    void setLfoRate (float rateIndex);
    void setLfoRateHz (float hz);
    void setLfoDepth (float depth);
    void setLfoPhase (float phase);
    void setLfoPhaseOffset (float offset);
    void setLfoShape (int shape);
    void setLfoMode (int mode);
    void setLfoFree (bool isFree);
    // Phase and shape editing exclude each other: switching one on switches the other off.
    void setPhaseEditMode (bool shouldEdit);
    void setShapeEditMode (bool shouldEdit);
    bool isPhaseEditMode() const noexcept { return phaseEditMode; }
    bool isShapeEditMode() const noexcept { return shapeEditMode; }
    void setPulsePhase (float phase);
    void setLabel (const juce::String& text);
    void setBorderColour (juce::Colour colour);
    void setGridColour (juce::Colour colour);

    float getLfoRate() const noexcept { return lfoRateIndex; }
    float getLfoDepth() const noexcept { return lfoDepth; }
    float getLfoPhaseOffset() const noexcept { return lfoPhaseOffset; }
    int getLfoShape() const noexcept { return lfoShape; }
    bool isHovered() const noexcept { return hovered; }
    // The rate as the panel shows it: the step's caption, or the rate in Hz while free.
    juce::String rateText() const;

    // The press and drag of a gesture; the mouse handlers call these.
    void pointerPressed (juce::Point<float> position, juce::ModifierKeys modifiers);
    void pointerDragged (juce::Point<float> position, juce::ModifierKeys modifiers);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void resized() override;

protected:
    explicit LfoPanel (const LfoPointerRules& rulesToUse);

    // Setter helpers: store and repaint, but only when the value changes (the editor's
    // refresh calls every setter on every tick); non-finite floats are ignored.
    void storeClamped (float& field, float value, float lo, float hi);
    void storeFinite (float& field, float value);
    template <typename T>
    void store (T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        repaintWhole();
    }

    // Repaints the whole panel, after a change that may move anything.
    void repaintWhole();

    // Whether the picture moves with the LFO's phase (not only with the values the editor hands in).
    virtual bool picturesLfoPhase() const noexcept { return false; }
    // Repaints what the LFO's phase moves; the whole panel unless a panel knows better.
    virtual void lfoPhaseMoved() { repaintWhole(); }

    // Lines that move over a picture standing still, each in a numbered slot: when one moves,
    // only the strips where it moved are repainted, over the rows where it was and is now.
    // A panel with such lines gives their number and the footprint of each as it now draws it.
    virtual int movingLineCount() const { return 0; }
    virtual TraceFootprint movingLine (int slot) const;
    void linesMoved (std::initializer_list<int> slots);
    // The footprint of a stroked line of weight k as `strokeCurve` draws it.
    TraceFootprint footprintOf (const juce::Path& path, juce::Colour colour, float k) const;

    // The LFO's two targets: mode 0 moves the first, 1 the second, 2 both, 3 neither.
    bool lfoMovesFirstTarget() const noexcept { return lfoMode == 0 || lfoMode == 2; }
    bool lfoMovesSecondTarget() const noexcept { return lfoMode == 1 || lfoMode == 2; }

    // The plot area inside the 14 px margins, below the title band.
    struct Plot
    {
        float left, width, top, height;
        float bottom() const noexcept { return top + height; }
        float xAt (float f) const noexcept { return left + f * width; }
        float yAt (float f) const noexcept { return top + f * height; }
    };
    Plot plot() const noexcept;

    // Line thickness of weight k for this panel's height.
    float stroke (float k) const noexcept;
    float blink() const noexcept;

    // Where the markers sit and which of their parts show.
    struct MarkerLayout
    {
        juce::Colour colour;
        float rateX, depthY;
        bool insetRateTriangles;   // rate triangles beside the plot (else at the panel edges)
        bool rateLine;             // the vertical hover line
        bool depthMarkers;
        bool depthTrianglesAlways; // else only while hovered
        float depthLineInset;      // the horizontal hover line stops this far from the sides
    };
    void drawMarkers (juce::Graphics& g, const MarkerLayout& layout) const;
    MarkerLayout insetMarkers() const noexcept;
    MarkerLayout edgeMarkers() const noexcept;
    MarkerLayout ringMarkers (juce::Colour colour) const noexcept;

    // A stroked line with curved joints and square ends, thickness of weight k.
    void strokeCurve (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float k) const;
    static void outlineCircle (juce::Graphics& g, juce::Point<float> centre, float radius, float thickness);
    static void fillDisc (juce::Graphics& g, juce::Point<float> centre, float radius);

    // A path through n values across the plot width; fractions run from the plot's top.
    juce::Path plotPath (const float* fractionsFromTop, int n) const;

    // The backing plate and the grid, with whatever of the panel's picture stands still
    // (`paintStill`, everything it depends on named by `stillKey`), copied from an image.
    void drawBackdrop (juce::Graphics& g, const juce::String& stillKey = {},
                       const std::function<void (juce::Graphics&)>& paintStill = {}) const;
    void drawBorder (juce::Graphics& g) const;
    void drawPhaseBar (juce::Graphics& g, float sideInset) const;
    void drawPhaseDial (juce::Graphics& g) const;
    void drawShapeOverlay (juce::Graphics& g) const;
    // Phase bar and dial in phase-edit mode, the waveform preview in shape-edit mode.
    void drawEditOverlays (juce::Graphics& g) const;
    // From a cached image, painted again when the texts change.
    void drawCaptionAndRate (juce::Graphics& g, bool withCaption, float rateAlpha) const;
    // The rate text over the plate stays at 4.5:1 or better.
    static constexpr float rateTextAlpha = 0.75f;

    float lfoRateIndex = 8.0f;
    float lfoRateHz = 6.0f;
    float lfoDepth = 0.0f;
    float lfoPhase = 0.0f;
    float lfoPhaseOffset = 0.0f;
    int lfoShape = 0;
    int lfoMode = 0;
    bool lfoFree = false;
    bool phaseEditMode = false;
    bool shapeEditMode = false;
    bool hovered = false;
    float pulsePhase = 0.0f;
    juce::String caption;
    juce::Colour borderColour = juce::Colours::white;
    juce::Colour gridColour = juce::Colour (22, 22, 22).brighter (0.3f);

private:
    void applyPointer (juce::Point<float> position, bool depthOnly);

    const LfoPointerRules rules;
    // Where the moving lines are drawn, while known: a whole repaint forgets it.
    std::vector<TraceFootprint> shownLines;
    bool linesKnown = false;
    mutable CachedLayer textLayer;
    mutable BackdropLayer backdrop;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoPanel)
};

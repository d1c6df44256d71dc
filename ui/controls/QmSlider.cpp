#include "ui/controls/QmSlider.h"

#include "ui/controls/NumberText.h"
#include "ui/controls/RingPath.h"
#include "ui/controls/Typefaces.h"
#include "ui/controls/Units.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int minDotCount = 8, maxDotCount = 128;
constexpr float minDotSize = 0.5f, maxDotSize = 10.0f;
constexpr float minPointerSize = 0.2f, maxPointerSize = 4.0f;
constexpr float minTextScale = 0.2f, maxTextScale = 2.0f;

constexpr float valueFontHeightVh = 1.46f;
constexpr float boxWidthVw = 4.6875f;
constexpr float boxHeightVh = 2.708f;
constexpr int minBoxWidth = 20, minBoxHeight = 10;
// The box hangs this share of the knob height below the knob's bottom edge.
constexpr double boxOverhang = 0.04;
// The text sits 2 px above the box centre in the 1280 x 960 window, in proportion elsewhere.
constexpr float boxTextLiftVh = 2.0f / 9.6f;
constexpr float minHorizontalScale = 0.5f;
// The size given to the slider's own text box, which never shows.
constexpr int hiddenTextBoxWidth = 60, hiddenTextBoxHeight = 20;
// Texts within this distance above an integer (below, for negatives) show as that integer.
constexpr double integerTolerance = 0.005;

constexpr float unitsPerReferencePixel = 12.8f;
constexpr float insetUnits = 10.0f;
constexpr float maxPointerUnits = 8.0f;
constexpr float maxDotUnits = 3.0f;
constexpr float dotToPointer = 0.49f;
constexpr float apexRadius = 0.75f, baseRadius = 0.8f;
constexpr float modulatedAlpha = 0.45f;
constexpr float modulatedDiscScale = 0.85f;
constexpr float modulatedLineScale = 0.35f;
// The modulated triangle's corner offset is a fixed length, not scaled by the pointer.
constexpr float modulatedCornerPixels = 1.7f;
// Room around a drawn shape for its antialiased edge.
constexpr float antialiasMargin = 2.0f;
// JUCE lets a mitred corner of a stroke reach up to three line widths out.
constexpr float mitreReach = 3.0f;

constexpr const char* plainNumberCharacters = "0123456789.-";

juce::String percentText (double v)
{
    return juce::String (juce::roundToInt (juce::jlimit (0.0, 1.0, v) * 100.0));
}
} // namespace

QmSlider::QmSlider()
{
    setTextBoxStyle (juce::Slider::NoTextBox, false, hiddenTextBoxWidth, hiddenTextBoxHeight);
    setTextBoxIsEditable (false);

    valueLabel = std::make_unique<juce::Label>();
    valueLabel->setEditable (true, false, false);
    valueLabel->setJustificationType (juce::Justification::centred);
    copyTextBoxColoursToLabel();
    valueLabel->setFont (valueFont());
    valueLabel->setBorderSize ({ 0, 0, 0, 0 });
    valueLabel->setMinimumHorizontalScale (minHorizontalScale);
    valueLabel->addListener (this);
    addChildComponent (*valueLabel);
}

QmSlider::~QmSlider() = default;

void QmSlider::setDotCount (int count) { dotCount = juce::jlimit (minDotCount, maxDotCount, count); }
void QmSlider::setDotSize (float size) { dotSize = juce::jlimit (minDotSize, maxDotSize, size); }
void QmSlider::setPointerSize (float size) { pointerSize = juce::jlimit (minPointerSize, maxPointerSize, size); }

void QmSlider::setTextScale (float scale)
{
    textScale = juce::jlimit (minTextScale, maxTextScale, scale);
    valueLabel->setFont (valueFont());
    repaint();
}

void QmSlider::setShowPercent (bool on)
{
    percentMode = on;
    valueToText = on ? std::function<juce::String (double)> (percentText) : nullptr;
    updateValueLabel();
}

void QmSlider::setValueToTextFunction (std::function<juce::String (double)> function) { valueToText = std::move (function); }
void QmSlider::setTextToValueFunction (std::function<double (juce::String)> function) { textToValue = std::move (function); }

void QmSlider::updateValueLabel()
{
    valueLabel->setText (getTextFromValue (getValue()), juce::dontSendNotification);
}

juce::Font QmSlider::valueFont() const
{
    return displayFont (vh (valueFontHeightVh) * textScale);
}

void QmSlider::copyTextBoxColoursToLabel()
{
    valueLabel->setColour (juce::Label::backgroundColourId, findColour (juce::Slider::textBoxBackgroundColourId));
    valueLabel->setColour (juce::Label::textColourId, findColour (juce::Slider::textBoxTextColourId));
    valueLabel->setColour (juce::Label::outlineColourId, findColour (juce::Slider::textBoxOutlineColourId));
}

juce::Rectangle<int> QmSlider::getValueBoxBounds() const
{
    const int width = getWidth(), height = getHeight();

    int boxW = (int) vw (boxWidthVw);
    boxW = boxW < minBoxWidth ? minBoxWidth : std::min (boxW, width);
    const int boxH = std::max (minBoxHeight, (int) vh (boxHeightVh));
    const int boxX = (width - boxW) / 2;

    const int overhang = (int) ((double) height * -boxOverhang);
    int boxY = std::max (0, height - overhang - boxH);
    if (clampValueBox)
        boxY = std::min (boxY, height - boxH);

    return { boxX, boxY, boxW, boxH };
}

float QmSlider::finiteProportion (double p)
{
    // An empty range or a NaN value gives a NaN proportion; it must never reach an angle or a count.
    return std::isfinite (p) ? (float) juce::jlimit (0.0, 1.0, p) : 0.0f;
}

QmSlider::DotSprite QmSlider::DotSprite::of (juce::Rectangle<float> dot, juce::Colour colour)
{
    const auto area = dot.getSmallestIntegerContainer().expanded (1);
    DotSprite sprite { juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true), area.getPosition() };
    juce::Graphics g (sprite.image);
    g.setColour (colour);
    g.fillEllipse (dot - area.getPosition().toFloat());
    return sprite;
}

int QmSlider::litDotCount (int dots, float p)
{
    return juce::jlimit (0, std::max (dots, 0), (int) ((float) dots * finiteProportion (p)));
}

void QmSlider::drawKnob (juce::Graphics& g, int x, int y, int width, int height, float p, float start, float end)
{
    constexpr float halfPi = juce::MathConstants<float>::halfPi;
    constexpr float sixthPi = juce::MathConstants<float>::pi / 6.0f;

    const auto shape = geometry (x, y, width, height);
    const float u = shape.unit, ringRadius = shape.ringRadius, pointerRadius = shape.pointerRadius;
    const float dotRadius = std::min (dotToPointer * pointerRadius, maxDotUnits * u) * dotSize;
    const float range = end - start;
    p = finiteProportion (p);

    const auto pointAt = [&shape] (float angle, float radius) { return shape.pointAt (angle, radius); };
    const auto circleAt = [] (juce::Point<float> centre, float radius)
    {
        return juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre);
    };
    const auto triangleAt = [&] (float angle, float cornerOffset)
    {
        const auto base = pointAt (angle, baseRadius * ringRadius);
        const float b = angle - halfPi;
        juce::Path triangle;
        triangle.startNewSubPath (pointAt (angle, apexRadius * ringRadius));
        triangle.lineTo (base + juce::Point<float> (std::cos (b + sixthPi), std::sin (b + sixthPi)) * cornerOffset);
        triangle.lineTo (base + juce::Point<float> (std::cos (b - sixthPi), std::sin (b - sixthPi)) * cornerOffset);
        triangle.closeSubPath();
        return triangle;
    };

    const auto unlitColour = findColour (juce::Slider::rotarySliderOutlineColourId);
    const RingLook look { x, y, width, height, u, dotCount, dotSize, start, end, ringStartColour, ringEndColour, unlitColour };
    // The key is text for the cached layer; it is made again only when the look changes.
    if (! (look == ringLook) || ringLookKey.isEmpty())
    {
        ringLook = look;
        ringLookKey = juce::StringArray { juce::String (x), juce::String (y), juce::String (width), juce::String (height),
                                          juce::String (u), juce::String (dotCount), juce::String (dotSize),
                                          juce::String (start), juce::String (end), ringStartColour.toString(),
                                          ringEndColour.toString(), unlitColour.toString() }.joinIntoString (" ");
    }
    const auto& ringKey = ringLookKey;
    if (ringKey != dotSpriteKey)
    {
        // Each dot is drawn once per look, lit and unlit, at its own sub-pixel place; a
        // repaint then only blits them.
        dotSpriteKey = ringKey;
        litDots.clear();
        unlitDots.clear();
        for (int j = 0; j < dotCount; ++j)
        {
            const float t = (float) j / (float) (dotCount - 1);
            const auto dot = circleAt (pointAt (start + range * t, ringRadius), dotRadius);
            litDots.push_back (DotSprite::of (dot, ringStartColour.interpolatedWith (ringEndColour, t)));
            unlitDots.push_back (DotSprite::of (dot, unlitColour));
        }
    }

    // The ring as a whole changes only when a dot lights or goes out.
    const int lit = litDotCount (dotCount, p);
    ringLayer.draw (g, { x, y, width, height }, ringKey + " " + juce::String (lit), [&] (juce::Graphics& layer) {
        for (int j = 0; j < dotCount; ++j)
        {
            const auto& dot = j < lit ? litDots[(size_t) j] : unlitDots[(size_t) j];
            layer.drawImageAt (dot.image, dot.origin.x, dot.origin.y);
        }
    });

    const float angle = start + range * p;
    g.setColour (findColour (juce::Slider::thumbColourId));
    // A repaint of the modulated pointer alone need not build the edge tables of the rest.
    const auto reachesClip = [&g] (juce::Rectangle<float> bounds) {
        return g.clipRegionIntersects (bounds.getSmallestIntegerContainer().expanded ((int) antialiasMargin));
    };
    if (const auto disc = circleAt (pointAt (angle, ringRadius), pointerRadius); reachesClip (disc))
        g.fillEllipse (disc);

    const auto fill = findColour (juce::Slider::rotarySliderFillColourId);
    g.setColour (fill);
    if (const auto pointer = triangleAt (angle, 2.0f * pointerRadius * pointerSize); reachesClip (pointer.getBounds()))
        g.fillPath (pointer);

    if (showModulatedValue)
    {
        const float modAngle = modulationAngle (start, end);
        if (! std::isfinite (modAngle))
            return;

        const float lineThickness = modulatedLineScale * pointerRadius;
        g.setColour (fill.withAlpha (modulatedAlpha));
        juce::Path ring;
        addRing (ring, pointAt (modAngle, ringRadius), pointerRadius * modulatedDiscScale, lineThickness);
        g.fillPath (ring);
        g.strokePath (triangleAt (modAngle, modulatedCornerPixels * pointerSize), juce::PathStrokeType (lineThickness));
    }
}

QmSlider::KnobGeometry QmSlider::geometry (int x, int y, int width, int height) const
{
    const float u = vw (1.0f) / unitsPerReferencePixel;
    const float ix = (float) x + insetUnits * u, iy = (float) y + insetUnits * u;
    const float iw = std::max (0.0f, (float) width - 2.0f * insetUnits * u);
    const float ih = std::max (0.0f, (float) height - 2.0f * insetUnits * u);
    const float outerRadius = std::min (iw, ih) / 2.0f;
    const float pointerRadius = std::min (outerRadius / 2.0f, maxPointerUnits * u);
    return { ix + iw / 2.0f, iy + ih / 2.0f, outerRadius - pointerRadius / 2.0f, pointerRadius, u };
}

juce::Point<float> QmSlider::KnobGeometry::pointAt (float angle, float radius) const noexcept
{
    // Angles run clockwise from 12 o'clock.
    constexpr float halfPi = juce::MathConstants<float>::halfPi;
    return { centreX + radius * std::cos (angle - halfPi), centreY + radius * std::sin (angle - halfPi) };
}

float QmSlider::modulationAngle (float start, float end)
{
    // JUCE clamps proportions to the range; beyond it the arc is extended linearly so
    // modulation past the ends shows past the ends.
    // JUCE's range asserts on a value that is not a number: such a value points at the start.
    if (! std::isfinite (modulatedValue))
        return start;
    const auto sliderRange = getRange();
    const double inRange = sliderRange.clipValue (modulatedValue);
    const double beyond = sliderRange.getLength() > 0.0 ? (modulatedValue - inRange) / sliderRange.getLength() : 0.0;
    return start + (end - start) * (float) (valueToProportionOfLength (inRange) + beyond);
}

juce::Rectangle<int> QmSlider::modulationMarkerArea()
{
    const float angle = modulationAngle (rotaryStartAngle, rotaryEndAngle);
    if (! showModulatedValue || ! std::isfinite (angle))
        return {};
    const auto shape = geometry (0, 0, getWidth(), getHeight());
    // The disc with its line, and the triangle reaching in from the ring towards the centre.
    const float discReach = shape.pointerRadius * (modulatedDiscScale + modulatedLineScale);
    const float triangleReach = (1.0f - apexRadius) * shape.ringRadius + modulatedCornerPixels * pointerSize
                                + mitreReach * modulatedLineScale * shape.pointerRadius;
    const float reach = std::max (discReach, triangleReach) + antialiasMargin;
    return juce::Rectangle<float> (2.0f * reach, 2.0f * reach)
        .withCentre (shape.pointAt (angle, shape.ringRadius))
        .getSmallestIntegerContainer();
}

void QmSlider::setModulation (bool show, double value)
{
    if (showModulatedValue == show && (! show || modulatedValue == value))
        return;
    const auto before = modulationMarkerArea();
    showModulatedValue = show;
    modulatedValue = value;
    repaint (before);
    repaint (modulationMarkerArea());
}

void QmSlider::mouseDown (const juce::MouseEvent& e)
{
    if (getValueBoxBounds().contains (e.getPosition()))
    {
        valueLabel->setVisible (true);
        valueLabel->grabKeyboardFocus();
        repaint();
        return;
    }
    juce::Slider::mouseDown (e);
}

void QmSlider::mouseUp (const juce::MouseEvent& e) { juce::Slider::mouseUp (e); }

void QmSlider::lookAndFeelChanged()
{
    juce::Slider::lookAndFeelChanged();
    // Slider answers colour changes with this call, so the owner's colours reach the label.
    if (valueLabel != nullptr)
        copyTextBoxColoursToLabel();
}

void QmSlider::paint (juce::Graphics& g)
{
    if (! valueLabel->isVisible())
    {
        const auto box = getValueBoxBounds();
        const auto text = getTextFromValue (getValue());
        const auto background = findColour (juce::Slider::textBoxBackgroundColourId);
        const auto outline = findColour (juce::Slider::textBoxOutlineColourId);
        const auto ink = findColour (juce::Slider::textBoxTextColourId);
        const auto font = valueFont();
        const auto key = text + " " + background.toString() + outline.toString() + ink.toString() + juce::String (font.getHeight());
        valueBoxLayer.draw (g, box, key, [&] (juce::Graphics& layer) {
            layer.setColour (background);
            layer.fillRect (box);
            layer.setColour (outline);
            layer.drawRect (box, 1);
            layer.setFont (font);
            layer.setColour (ink);
            layer.drawFittedText (text, box.translated (0, -juce::roundToInt (vh (boxTextLiftVh))), juce::Justification::centred, 1, minHorizontalScale);
        });
    }

    // A value that is not a number paints as the minimum without reaching JUCE's range, which
    // asserts on it.
    const double value = getValue();
    const auto p = std::isfinite (value) ? finiteProportion (valueToProportionOfLength (value)) : 0.0f;
    drawKnob (g, 0, 0, getWidth(), getHeight(), p, rotaryStartAngle, rotaryEndAngle);
}

void QmSlider::resized()
{
    juce::Slider::resized();
    // Slider's own set-up calls this before the label exists.
    if (valueLabel == nullptr)
        return;
    valueLabel->setFont (valueFont());
    valueLabel->setBounds (getValueBoxBounds());
}

void QmSlider::valueChanged()
{
    if (valueLabel == nullptr)
        return;
    updateValueLabel();
    valueLabel->setBounds (getValueBoxBounds());
}

juce::String QmSlider::getTextFromValue (double value)
{
    if (valueToText)
        return valueToText (value);
    if (std::abs (std::fmod (value, 1.0)) < integerTolerance)
        return juce::String (juce::roundToInt (value));
    return juce::String (value, 2);
}

// A typed value is the user's own change, told to listeners as a gesture like a drag.
void QmSlider::setTypedValue (double value)
{
    const ScopedDragNotification gesture (*this);
    setValue (value, juce::sendNotificationSync);
}

void QmSlider::applyTypedText (const juce::String& text)
{
    if (percentMode)
    {
        // Text that does not begin with a number reads as 0.
        const auto number = leadingNumber (text).value_or (0.0);
        setTypedValue (juce::roundToInt (juce::jlimit (0.0, 100.0, number)) / 100.0);
        return;
    }

    if (textToValue)
    {
        const double parsed = textToValue (text);
        if (std::isfinite (parsed))
            setTypedValue (parsed);
        return;
    }

    if (! text.containsOnly (plainNumberCharacters))
        return;
    if (const auto number = wholeNumber (text); number && *number != getValue())
        setTypedValue (*number);
}

void QmSlider::labelTextChanged (juce::Label* label)
{
    if (label != valueLabel.get())
        return;

    const auto text = label->getText().trim();
    if (text.isNotEmpty())
        applyTypedText (text);

    // Accepted or not, the label ends up showing the value the knob holds (a clamped or
    // unchanged value does not reach valueChanged).
    updateValueLabel();
}

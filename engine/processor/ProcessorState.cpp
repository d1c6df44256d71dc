#include "engine/processor/BCAP.h"
#include "engine/processor/Utf8Validation.h"

#include <algorithm>
#include <cmath>

namespace
{
const juce::Identifier patchNameProperty { "patchName" };
const juce::Identifier paramIdProperty { "id" };
const juce::Identifier valueProperty { "value" };
constexpr int xmlLineWrap = 60;

// A saved state is elements and attributes after an optional XML declaration. Anything
// more is refused before parsing: JUCE's reader loops forever on a processing instruction
// inside an element, and the entities a document type can define expand without bound.
bool hasOnlyPlainMarkup (const juce::String& text)
{
    auto body = text.trimStart();
    if (body.startsWith ("<?"))
    {
        const int end = body.indexOf ("?>");
        if (end < 0)
            return false;
        body = body.substring (end + 2);
    }
    return ! body.contains ("<?") && ! body.containsIgnoreCase ("<!DOCTYPE");
}

bool isFiniteNumber (const juce::var& v)
{
    if (v.isDouble() || v.isInt() || v.isInt64() || v.isBool())
        return std::isfinite (static_cast<double> (v));

    const auto text = v.toString().trim();
    if (! text.containsOnly ("0123456789+-.eE") || ! text.containsAnyOf ("0123456789"))
        return false;
    return std::isfinite (text.getDoubleValue());
}

// A restored value that is not a finite number would reach the audio thread as NaN:
// such entries keep the parameter's current value instead.
void keepCurrentValuesForUnusableEntries (juce::ValueTree& tree, juce::AudioProcessorValueTreeState& apvts)
{
    for (auto child : tree)
    {
        if (! child.hasProperty (valueProperty))
            continue;
        const auto id = child.getProperty (paramIdProperty).toString();
        auto* param = apvts.getParameter (id);
        if (param == nullptr || isFiniteNumber (child.getProperty (valueProperty)))
            continue;
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param))
            child.setProperty (valueProperty, ranged->convertFrom0to1 (ranged->getValue()), nullptr);
    }
}
} // namespace

void BCAP::getStateInformation (juce::MemoryBlock& destData)
{
    auto state = apvts.copyState();
    state.setProperty (patchNameProperty, patchName, nullptr);

    if (auto xml = state.createXml())
    {
        juce::MemoryOutputStream out (destData, false);
        juce::XmlElement::TextFormat format;
        format.customEncoding = "UTF-8";
        format.lineWrapLength = xmlLineWrap;
        xml->writeTo (out, format);
    }
}

void BCAP::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return;

    // Some hosts keep a terminating NUL with the text: the state is what precedes it.
    const auto* bytes = static_cast<const char*> (data);
    const auto length = static_cast<int> (std::find (bytes, bytes + sizeInBytes, '\0') - bytes);
    if (! isWellFormedUtf8 (bytes, static_cast<size_t> (length)))
        return;

    const auto text = juce::String::fromUTF8 (bytes, length);

    if (! hasOnlyPlainMarkup (text))
        return;

    const auto xml = juce::parseXML (text);
    if (xml == nullptr || ! xml->hasTagName (apvts.state.getType().toString()))
        return;

    auto parsed = juce::ValueTree::fromXml (*xml);
    if (! parsed.isValid())
        return;

    // The root tag is matched ignoring case; the tree keeps the canonical type so
    // that the next save writes "Parameters" again.
    juce::ValueTree tree (apvts.state.getType());
    tree.copyPropertiesAndChildrenFrom (parsed, nullptr);

    if (tree.hasProperty (patchNameProperty))
        patchName = tree.getProperty (patchNameProperty).toString();

    keepCurrentValuesForUnusableEntries (tree, apvts);
    apvts.replaceState (tree);
    resetDspState();
}

#include "engine/processor/BCAP.h"
#include "engine/processor/StateXml.h"

namespace
{
const juce::Identifier patchNameProperty { "patchName" };
const juce::Identifier paramIdProperty { "id" };
const juce::Identifier valueProperty { "value" };
constexpr int xmlLineWrap = 60;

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
    if (sizeInBytes <= 0)
        return;

    const auto xml = parseStateXml (static_cast<const char*> (data), static_cast<size_t> (sizeInBytes));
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

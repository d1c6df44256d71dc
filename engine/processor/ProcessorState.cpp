#include "engine/processor/BCAP.h"
#include "engine/processor/StateXml.h"

namespace
{
const juce::Identifier patchNameProperty { "patchName" };
const juce::Identifier paramType { "PARAM" };
const juce::Identifier paramIdProperty { "id" };
const juce::Identifier valueProperty { "value" };
constexpr int xmlLineWrap = 60;

// Gives every parameter an entry with a value before the tree replaces the state. A value
// that is not a finite number would reach the audio thread as NaN: the parameter keeps its
// current value. A missing entry, or one without a value, takes the default, as JUCE's
// replaceState would set it, but written into the tree: JUCE never writes a value into an
// entry that has none, so every later save would have dropped that parameter's value.
void giveEveryParameterAValue (juce::ValueTree& tree, juce::AudioProcessorValueTreeState& apvts)
{
    for (auto* p : apvts.processor.getParameters())
    {
        auto* param = dynamic_cast<juce::RangedAudioParameter*> (p);
        if (param == nullptr)
            continue;
        auto child = tree.getChildWithProperty (paramIdProperty, param->paramID);
        if (! child.isValid())
        {
            child = juce::ValueTree (paramType);
            child.setProperty (paramIdProperty, param->paramID, nullptr);
            tree.appendChild (child, nullptr);
        }

        if (! child.hasProperty (valueProperty))
            child.setProperty (valueProperty, param->convertFrom0to1 (param->getDefaultValue()), nullptr);
        else if (! isFiniteNumber (child.getProperty (valueProperty)))
            child.setProperty (valueProperty, param->convertFrom0to1 (param->getValue()), nullptr);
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
    restoreState (data, sizeInBytes);
}

bool BCAP::restoreState (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= 0)
        return false;

    // The root's name is matched ignoring case; JUCE's hasTagName would assert on that.
    const auto xml = parseStateXml (static_cast<const char*> (data), static_cast<size_t> (sizeInBytes));
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (apvts.state.getType().toString()))
        return false;

    auto parsed = juce::ValueTree::fromXml (*xml);
    if (! parsed.isValid())
        return false;

    // The root tag is matched ignoring case; the tree keeps the canonical type so
    // that the next save writes "Parameters" again.
    juce::ValueTree tree (apvts.state.getType());
    tree.copyPropertiesAndChildrenFrom (parsed, nullptr);

    if (tree.hasProperty (patchNameProperty))
        patchName = tree.getProperty (patchNameProperty).toString();

    giveEveryParameterAValue (tree, apvts);
    apvts.replaceState (tree);
    resetDspState();
    return true;
}

#include "engine/processor/BCAP.h"
#include "engine/io/GuardedXml.h"
#include "engine/processor/StateXml.h"

#include <map>

namespace
{
const juce::Identifier patchNameProperty { "patchName" };
const juce::Identifier paramType { "PARAM" };
const juce::Identifier paramIdProperty { "id" };
const juce::Identifier valueProperty { "value" };
constexpr int xmlLineWrap = 60;

// The tree to restore: the root's properties and exactly one entry per parameter, each with
// a value. JUCE binds a parameter to the last entry with its ID and keeps every other child,
// so duplicates would be saved again beside the entry in use, and unknown entries forever: the
// last entry of each ID is kept, the rest dropped. A value that is not a finite number would
// reach the audio thread as NaN: the parameter keeps its current value. A missing entry, or one
// without a value, gets the default written into it. JUCE would give such a parameter its
// default too, but it writes the value into the entry (flushToTree, from replaceState's
// reconnection or valueTreeChildAdded) only when the parameter's value changes, so a parameter
// already at its default would leave the entry empty and every later save would drop it.
juce::ValueTree oneEntryPerParameter (const juce::ValueTree& parsed, juce::AudioProcessorValueTreeState& apvts)
{
    std::map<juce::String, int> lastEntry;
    for (int i = 0; i < parsed.getNumChildren(); ++i)
    {
        const auto child = parsed.getChild (i);
        const auto id = child.getProperty (paramIdProperty).toString();
        if (child.hasType (paramType) && apvts.getParameter (id) != nullptr)
            lastEntry[id] = i;
    }

    juce::ValueTree tree (apvts.state.getType());
    tree.copyPropertiesFrom (parsed, nullptr);
    for (int i = 0; i < parsed.getNumChildren(); ++i)
    {
        const auto kept = lastEntry.find (parsed.getChild (i).getProperty (paramIdProperty).toString());
        if (kept != lastEntry.end() && kept->second == i)
            tree.appendChild (parsed.getChild (i).createCopy(), nullptr);
    }

    for (auto* p : apvts.processor.getParameters())
    {
        auto* param = dynamic_cast<juce::RangedAudioParameter*> (p);
        if (param == nullptr)
            continue;
        auto entry = tree.getChildWithProperty (paramIdProperty, param->paramID);
        if (! entry.isValid())
        {
            entry = juce::ValueTree (paramType);
            entry.setProperty (paramIdProperty, param->paramID, nullptr);
            tree.appendChild (entry, nullptr);
        }

        if (! entry.hasProperty (valueProperty))
            entry.setProperty (valueProperty, param->convertFrom0to1 (param->getDefaultValue()), nullptr);
        else if (! isFiniteNumber (entry.getProperty (valueProperty)))
            entry.setProperty (valueProperty, param->convertFrom0to1 (param->getValue()), nullptr);
    }
    return tree;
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

    const auto read = readXmlText (data, static_cast<size_t> (sizeInBytes), XmlFormats::processorState);
    if (! read)
        return false;

    auto parsed = juce::ValueTree::fromXml (*read.root);
    if (! parsed.isValid())
        return false;

    // The root tag is matched ignoring case; the tree keeps the canonical type so
    // that the next save writes "Parameters" again.
    auto tree = oneEntryPerParameter (parsed, apvts);
    if (tree.hasProperty (patchNameProperty))
        patchName = tree.getProperty (patchNameProperty).toString().substring (0, maxShownTextLength);

    apvts.replaceState (tree);
    resetDspState();
    return true;
}

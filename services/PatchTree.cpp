/*
 * Converts between the parameter state and the patch XML format. fromLiveValues snapshots each
 * ranged parameter into a Parameters tree. fromPatchFile reads a file, starts from that snapshot
 * and overwrites the values the file gives, then repairs the chain order. The result holds either
 * a whole tree ready for the state or a failure reason with an empty tree.
 */
#include "services/PatchTree.h"
#include "engine/io/GuardedXml.h"
#include "engine/processor/ChainOrderRepair.h"
#include "engine/processor/ParameterIds.h"
#include "engine/processor/StateXml.h"

#include <cmath>

namespace PatchTree
{
namespace
{
const juce::Identifier rootType { "Parameters" };
const juce::Identifier paramType { "PARAM" };
const juce::Identifier idProperty { "id" };
const juce::Identifier valueProperty { "value" };

void repairChainOrder (juce::ValueTree& tree)
{
    std::array<int, numChainSlots> slots {};
    std::array<juce::ValueTree, numChainSlots> children;
    for (int i = 0; i < numChainSlots; ++i)
    {
        children[(size_t) i] = tree.getChildWithProperty (idProperty, juce::String (ParameterIds::slots[(size_t) i]));
        // Each slot's value is rounded to a whole stage index; a slot with no child or no value
        // reads as -1.
        slots[(size_t) i] = juce::roundToInt (static_cast<double> (children[(size_t) i].getProperty (valueProperty, -1)));
    }

    const auto repaired = repairedChainOrder (slots);
    // Only positions whose stage changed are written back, so an order that is already valid
    // leaves the tree untouched.
    for (int i = 0; i < numChainSlots; ++i)
        if (repaired[(size_t) i] != slots[(size_t) i])
            children[(size_t) i].setProperty (valueProperty, repaired[(size_t) i], nullptr);
}
} // namespace

juce::ValueTree fromLiveValues (juce::AudioProcessorValueTreeState& apvts)
{
    juce::ValueTree tree (rootType);
    for (auto* p : apvts.processor.getParameters())
    {
        // Only ranged parameters carry a paramID to key them by in the file.
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p);
        if (ranged == nullptr)
            continue;
        juce::ValueTree child (paramType);
        child.setProperty (idProperty, ranged->paramID, nullptr);
        child.setProperty (valueProperty, apvts.getRawParameterValue (ranged->paramID)->load(), nullptr);
        tree.appendChild (child, nullptr);
    }
    return tree;
}

namespace
{
Parsed fromPatchXml (const XmlRead& read, juce::AudioProcessorValueTreeState& apvts)
{
    if (! read)
        return { juce::Result::fail ("The file " + read.reason + "."), {} };
    const auto* xml = read.root.get();

    // Starting from the live tree keeps omitted parameters at their current values and fixes the
    // child order to layout order, whatever order the file uses.
    auto tree = fromLiveValues (apvts);
    juce::StringArray seen;
    for (const auto* param : xml->getChildWithTagNameIterator (paramType.toString()))
    {
        const auto id = param->getStringAttribute (idProperty);
        auto child = tree.getChildWithProperty (idProperty, id);
        // Unknown ids, PARAMs without a value and repeats of an id already applied are skipped, so
        // the first valued occurrence wins: 0.5 then 0.9 for one id gives 0.5.
        if (! child.isValid() || ! param->hasAttribute (valueProperty) || seen.contains (id))
            continue;

        const auto valueText = param->getStringAttribute (valueProperty);
        if (! isFiniteNumber (valueText))
            return { juce::Result::fail ("The value of " + id.quoted() + " is not a number: " + valueText.substring (0, 40).quoted() + "."), {} };

        seen.add (id);
        child.setProperty (valueProperty, valueText.getDoubleValue(), nullptr);
    }

    repairChainOrder (tree);
    return { juce::Result::ok(), tree };
}
} // namespace

Parsed fromPatchFile (const juce::File& file, juce::AudioProcessorValueTreeState& apvts)
{
    return fromPatchXml (readXmlFile (file, XmlFormats::patch), apvts);
}
} // namespace PatchTree

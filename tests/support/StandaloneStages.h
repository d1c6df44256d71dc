#pragma once

#include "engine/processor/BCAP.h"
#include "engine/stages/ChainStages.h"

// The chain's fifteen stages alone, reading the processor's parameter tree (the processor is
// never prepared or run) and their own LFO records.
struct StandaloneStages
{
    // Sets a parameter by its plain value; a stage takes it up as it is prepared, or at the next
    // followParameters.
    void set (const char* id, float plainValue)
    {
        auto* parameter = parameters.apvts.getParameter (id);
        jassert (parameter != nullptr);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    void prepare (double deviceRate, int maxHostBlock)
    {
        for (auto* stage : stages.all())
            stage->prepare ({ deviceRate, maxHostBlock, 2 });
    }

    LfoState& lfo (LfoId id) noexcept { return lfos[static_cast<size_t> (id)]; }

    // Values for a block of n samples at the device rate.
    static BlockValues valuesAt (double rate, int n)
    {
        BlockValues v;
        v.hostRate = v.runningRate = rate;
        v.hostSamples = n;
        return v;
    }

    BCAP parameters;
    std::array<LfoState, numLfos> lfos;
    ChainStages stages { parameters.apvts, lfos };
};

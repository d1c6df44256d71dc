#pragma once

#include "engine/processor/BCAP.h"

// The processor's insides that the tests set or read where no parameter, block or EngineView
// reaches them: the clocks and LFO records a test starts from, what prepareToPlay sized, and
// the stages of the processor's own chain.
struct ProcessorProbe
{
    static LfoState& lfo (BCAP& p, LfoId id) noexcept { return p.lfos[static_cast<size_t> (id)]; }
    static std::atomic<double>& beatPosition (BCAP& p) noexcept { return p.beatPosition; }
    static double resyncBeat (const BCAP& p) noexcept { return p.lfoResyncBeat.load(); }
    static float& limiterGain (BCAP& p) noexcept { return p.limiterGain; }
    static ChainStages& stages (BCAP& p) noexcept { return p.stages; }
    static const DryDelay& dryPath (const BCAP& p) noexcept { return p.dryPath; }
    static int preparedBlockSize (const BCAP& p) noexcept { return p.preparedBlockSize; }
    static float mixNow (const BCAP& p) noexcept { return p.smoothers[BCAP::smMix].getCurrentValue(); }
    static const AutoGainState& autoGainSat (BCAP& p) noexcept { return p.stages.saturation.autoGain()->state; }
    static const AutoGainState& autoGainWavefold (BCAP& p) noexcept { return p.stages.waveFold.autoGain()->state; }
};

/*
 * Times the wave-folder stage with fold 0.5 and symmetry 0.3 in two cases: static, with no LFO and
 * mode 3, and swept, driven by the wf LFO in mode 2.
 */
#include "StageBench.h"

namespace
{
void waveFolder (benchmark::State& state, bool swept)
{
    stagebench::run (state, { { { "wf_fold", 0.5f }, { "wf_symmetry", 0.3f } },
                              swept ? std::vector<LfoId> { LfoId::wf } : std::vector<LfoId> {},
                              [swept] (BlockValues& v) { v.wfLfoMode = swept ? 2 : 3; } },
                     &BCAP::applyWaveFolder);
}
BENCHMARK_CAPTURE (waveFolder, static, false)->Unit (benchmark::kMicrosecond);
BENCHMARK_CAPTURE (waveFolder, swept, true)->Unit (benchmark::kMicrosecond);
} // namespace

/*
 * Passes each view query to the processor's own members. The atomics are read with relaxed order,
 * the gate level comes from the gate stage, the LFO records come from the LFO array, and the scope
 * calls go to its queue.
 */
#include "engine/processor/EngineView.h"

#include "engine/processor/BCAP.h"

namespace
{
constexpr auto relaxed = std::memory_order_relaxed;
}

float EngineView::outputPeakLeft() const noexcept { return engine.outputPeakLeft.load (relaxed); }
float EngineView::outputPeakRight() const noexcept { return engine.outputPeakRight.load (relaxed); }
float EngineView::gateLevelDb() const noexcept { return engine.stages.gate.levelDb(); }
float EngineView::bpm() const noexcept { return engine.bpm.load (relaxed); }
double EngineView::beatPosition() const noexcept { return engine.beatPosition.load (relaxed); }
bool EngineView::lfoResyncPending() const noexcept { return engine.lfoResyncPending.load (relaxed); }
// id indexes the LFO array directly, so it must name an existing LFO.
const LfoState& EngineView::lfo (LfoId id) const noexcept { return engine.lfos[static_cast<size_t> (id)]; }

int EngineView::popScope (float* left, float* right, int maxPairs) noexcept
{
    return engine.scopeFifo.pop (left, right, maxPairs);
}

int EngineView::scopeNumReady() const noexcept { return engine.scopeFifo.getNumReady(); }

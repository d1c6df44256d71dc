/*
 * Declares which parameters the block reads raw and ties each one to its parameter ID. RawParam
 * numbers those parameters, rawParamTable::rows pairs each number with an ID, and rawParamIds is
 * built from those rows at compile time as an array of RawParam::count IDs. fetchParameterRefs
 * walks rawParamIds by index to fill the processor's raw pointers, so an entry's position there is
 * the slot the block reads it from. LfoParamRefs holds the pointers for one LFO row.
 */
#pragma once

#include <array>
#include <atomic>

#include "engine/lfo/LfoState.h"
#include "engine/processor/ParameterIdTable.h"
#include "engine/processor/ParameterIds.h"

// Parameters the block reads as raw values (switches, choices, unsmoothed amounts).
enum class RawParam
{
    // count must stay the last member, because its value sizes rawParamIds. A new raw parameter
    // goes before count and needs its own row in the table below.
    mix, oversample, bypass, satDrive, wfFold, width, delayTimeLeft, delayTimeRight, delayFree, slowDelay,
    delayWidth, delayFeedbackLoop, flangerDepth, flangerRate, phaserDepth, phaserRate, autogain, autogainSat,
    autogainWavefold, limiter, gate, wowSpeed, slew, antiAlias, tremoloShape, splitFilter, quantize, graskAlgo,
    freeze, bypassSplit, count
};

namespace rawParamTable
{
using R = RawParam;
// Each row pairs a RawParam with the ID of the parameter it reads.
inline constexpr ParameterIdRow<RawParam> rows[] {
    { R::mix, ParameterIds::mix },
    { R::oversample, ParameterIds::oversample },
    { R::bypass, ParameterIds::bypass },
    { R::satDrive, ParameterIds::satDrive },
    { R::wfFold, ParameterIds::wfFold },
    { R::width, ParameterIds::width },
    { R::delayTimeLeft, ParameterIds::delayTimeL },
    { R::delayTimeRight, ParameterIds::delayTimeR },
    { R::delayFree, ParameterIds::delayFree },
    { R::slowDelay, ParameterIds::slowDelay },
    { R::delayWidth, ParameterIds::delayWidth },
    { R::delayFeedbackLoop, ParameterIds::delayFbLoop },
    { R::flangerDepth, ParameterIds::flangerDepth },
    { R::flangerRate, ParameterIds::flangerRate },
    { R::phaserDepth, ParameterIds::phaserDepth },
    { R::phaserRate, ParameterIds::phaserRate },
    { R::autogain, ParameterIds::autogain },
    { R::autogainSat, ParameterIds::autogainSat },
    { R::autogainWavefold, ParameterIds::autogainWavefold },
    { R::limiter, ParameterIds::limiter },
    { R::gate, ParameterIds::gate },
    { R::wowSpeed, ParameterIds::wowSpeed },
    { R::slew, ParameterIds::slew },
    { R::antiAlias, ParameterIds::antiAlias },
    { R::tremoloShape, ParameterIds::tremoloShape },
    { R::splitFilter, ParameterIds::splitFilter },
    { R::quantize, ParameterIds::quantize },
    { R::graskAlgo, ParameterIds::graskAlgo },
    { R::freeze, ParameterIds::freeze },
    { R::bypassSplit, ParameterIds::bypassSplit },
};
} // namespace rawParamTable

inline constexpr auto rawParamIds = parameterIdsInOrder<static_cast<size_t> (RawParam::count)> (rawParamTable::rows);

// The same parameters as the processor's atomic raw values.
struct LfoParamRefs
{
    // Each field points at the tree's atomic value for one member of the row. It stays null until
    // fetchParameterRefs runs, and also when the row gives no ID for that member.
    std::atomic<float>* rate = nullptr;
    std::atomic<float>* depth = nullptr;
    std::atomic<float>* mode = nullptr;
    std::atomic<float>* free = nullptr;
    std::atomic<float>* phase = nullptr;
    std::atomic<float>* shape = nullptr;
};

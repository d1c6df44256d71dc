#pragma once

#include <array>
#include <atomic>

#include "engine/lfo/LfoState.h"
#include "engine/processor/ParameterIds.h"

// Parameters the block reads as raw values (switches, choices, unsmoothed amounts).
enum class RawParam
{
    mix, oversample, bypass, satDrive, wfFold, width, delayTimeLeft, delayTimeRight, delayFree, slowDelay,
    delayWidth, delayFeedbackLoop, flangerDepth, flangerRate, phaserDepth, phaserRate, autogain, autogainSat,
    autogainWavefold, limiter, gate, wowSpeed, slew, antiAlias, tremoloShape, splitFilter, quantize, graskAlgo,
    freeze, bypassSplit, count
};

inline constexpr std::array<const char*, static_cast<size_t> (RawParam::count)> rawParamIds {
    ParameterIds::mix, ParameterIds::oversample, ParameterIds::bypass, ParameterIds::satDrive,
    ParameterIds::wfFold, ParameterIds::width, ParameterIds::delayTimeL, ParameterIds::delayTimeR,
    ParameterIds::delayFree, ParameterIds::slowDelay, ParameterIds::delayWidth, ParameterIds::delayFbLoop,
    ParameterIds::flangerDepth, ParameterIds::flangerRate, ParameterIds::phaserDepth, ParameterIds::phaserRate,
    ParameterIds::autogain, ParameterIds::autogainSat, ParameterIds::autogainWavefold, ParameterIds::limiter,
    ParameterIds::gate, ParameterIds::wowSpeed, ParameterIds::slew, ParameterIds::antiAlias,
    ParameterIds::tremoloShape, ParameterIds::splitFilter, ParameterIds::quantize, ParameterIds::graskAlgo,
    ParameterIds::freeze, ParameterIds::bypassSplit
};

// The same parameters as the processor's atomic raw values.
struct LfoParamRefs
{
    std::atomic<float>* rate = nullptr;
    std::atomic<float>* depth = nullptr;
    std::atomic<float>* mode = nullptr;
    std::atomic<float>* free = nullptr;
    std::atomic<float>* phase = nullptr;
    std::atomic<float>* shape = nullptr;
};

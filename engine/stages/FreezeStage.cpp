/*
 * Prepares the freeze looper with a line as long as the delay's. Each block, it hands the looper
 * the freeze switch together with the delay's time, sync and width settings.
 */
#include "engine/stages/FreezeStage.h"
#include "engine/dsp/DelayTime.h"

void FreezeStage::prepare (const StageSpec& spec)
{
    looper.prepare (delayLineLengthFor (spec.deviceRate), spec.deviceRate);
}

void FreezeStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    FreezeLooper::Settings s;
    s.on = v.freeze;
    s.timeValue = { v.delayTimeLeft, v.delayTimeRight };
    s.freeMode = v.delayFree;
    s.slowMode = v.slowDelay;
    s.bpm = v.bpm;
    s.runningRate = v.runningRate;
    s.width = v.delayWidth;
    looper.process (buffer, s);
}

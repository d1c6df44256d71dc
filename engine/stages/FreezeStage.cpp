#include "engine/processor/BCAP.h"

void BCAP::applyFreeze (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    FreezeLooper::Settings s;
    s.on = v.freeze;
    s.timeValue = { v.delayTimeLeft, v.delayTimeRight };
    s.freeMode = v.delayFree;
    s.slowMode = v.slowDelay;
    s.bpm = v.bpm;
    s.runningRate = v.runningRate;
    s.width = v.delayWidth;
    freezeLooper.process (buffer, s);
}

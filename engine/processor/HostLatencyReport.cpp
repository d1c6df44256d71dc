/*
 * The timer runs from construction to destruction. deliver takes a noted latency once and reports
 * it with a host display update.
 */
#include "engine/processor/HostLatencyReport.h"

HostLatencyReport::HostLatencyReport (juce::AudioProcessor& p) : processor (p)
{
    startTimer (tickMilliseconds);
}

HostLatencyReport::~HostLatencyReport() { stopTimer(); }

void HostLatencyReport::deliver()
{
    // The exchange takes and clears the value in one step, so a note made in between is not lost.
    const int samples = pending.exchange (nothingNoted, std::memory_order_acq_rel);
    if (samples == nothingNoted)
        return;
    processor.setLatencySamples (samples);
    processor.updateHostDisplay (juce::AudioProcessor::ChangeDetails()
                                     .withLatencyChanged (true)
                                     .withParameterInfoChanged (true)
                                     .withProgramChanged (true));
}

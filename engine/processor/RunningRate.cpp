#include "engine/processor/BCAP.h"

// Each rate-dependent effect was prepared for both running rates in prepareToPlay; a switch of
// the running rate exchanges the two (moves only) and empties the one taking over, as preparing
// it would.
void BCAP::prepareForRunningRate (bool oversampled, int hostSamples, int latency)
{
    const double runningRate = oversampled ? 2.0 * preparedRate : preparedRate;
    const int runningSamples = oversampled ? 2 * hostSamples : hostSamples;

    for (auto* stage : stages.all())
        stage->setRunningRate ({ runningRate, oversampled, hostSamples });
    // Sized for the largest block in prepareToPlay; here it only needs its memories cleared.
    oversampling.reset();

    primeParameterSmoothers (runningRate);

    hostLatency.note (oversampled ? latency : 0);

    oversamplingWasOn = oversampled;
    preparedBlockSize = runningSamples;

    // Reserved for the largest block in prepareToPlay, so this does not allocate.
    stageFadeInput.setSize (2, 2 * hostSamples, false, false, true);
}

/*
 * Runs the processor on its own audio thread for 3000 blocks. Meanwhile the test thread keeps
 * changing parameters, calling the processor's request methods and reading the engine view the way
 * the editor does, until the audio thread signals that it is done. The audio thread only records
 * non-finite output in an atomic flag, and the test thread checks that flag after join.
 */
#include "ValidationPatches.h"

#include <array>
#include <atomic>
#include <cmath>
#include <thread>

namespace
{
constexpr int audioBlocks = 3000;
constexpr int blockSize = 64;

// Everything the editor's timer reads of the engine.
void readLikeTheEditor (EngineView view)
{
    // popScope fills up to 256 samples per channel into these buffers.
    std::array<float, 256> left {}, right {};
    float sum = view.outputPeakLeft() + view.outputPeakRight() + view.gateLevelDb() + view.bpm();
    sum += static_cast<float> (view.beatPosition()) + (view.lfoResyncPending() ? 1.0f : 0.0f);
    for (int i = 0; i < numLfos; ++i)
        sum += view.lfo (static_cast<LfoId> (i)).phase.load();
    sum += static_cast<float> (view.popScope (left.data(), right.data(), static_cast<int> (left.size())));
    sum += static_cast<float> (view.scopeNumReady());
    // Summing every value lets a single check catch a NaN in any of them.
    EXPECT_FALSE (std::isnan (sum));
}
} // namespace

// The window's thread writes parameters, asks for resets, panics and resyncs, and saves and
// restores the state while the audio thread processes. Built under ThreadSanitizer this is
// the check that everything the two threads share is atomic.
TEST (ValidationThreads, requestsAndParameterChangesFromAnotherThreadWhileProcessing)
{
    ProcessorFixture f (blockSize);
    setEverythingOn (f, false);
    f.prepare();
    // The play head reports playing, so beat and tempo values are in use on the audio thread.
    FixedPlayHead playHead;
    playHead.playing = true;
    f.processor.setPlayHead (&playHead);

    std::atomic<bool> done { false };
    std::atomic<bool> finite { true };
    std::thread audio ([&]
    {
        auto block = noiseSignal (blockSize);
        const auto source = block;
        juce::MidiBuffer midi;
        for (int b = 0; b < audioBlocks; ++b)
        {
            // The same input goes in every block, because processing overwrites the buffer.
            block.makeCopyOf (source, true);
            f.processor.processBlock (block, midi);
            if (! allFinite (block))
                finite = false;
        }
        done = true;
    });

    auto& params = f.processor.getParameters();
    juce::Random random (99);
    juce::MemoryBlock state;
    for (int i = 0; ! done; ++i)
    {
        params[random.nextInt (params.size())]->setValueNotifyingHost (random.nextFloat());
        // Each request runs once per 50 iterations; in every cycle the save at 30 comes before the
        // restore at 40, so the restored state has always been written first.
        switch (i % 50)
        {
            case 0: f.processor.resetDspState(); break;
            case 10: f.processor.panic(); break;
            case 20: f.processor.requestLfoResync(); break;
            case 30: f.processor.getStateInformation (state); break;
            case 40: f.processor.setStateInformation (state.getData(), (int) state.getSize()); break;
            default: break;
        }
        readLikeTheEditor (f.processor.getEngineView());
        // Yielding gives the audio thread time to run when there are few cores.
        std::this_thread::yield();
    }
    audio.join();
    // The play head is cleared only after join because it lives on this test's stack.
    f.processor.setPlayHead (nullptr);
    EXPECT_TRUE (finite);
}

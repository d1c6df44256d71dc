#pragma once

#include <juce_core/juce_core.h>
#include <vector>

// Lock-free queue of (left, right) pairs from the audio thread to the editor's scope.
// One writer, one reader; a push into a full queue drops the pair.
class StereoSampleFifo
{
public:
    explicit StereoSampleFifo (int capacity);

    // Audio thread only. The block form pushes as many of its pairs as fit, in order, and
    // drops the rest, as pushing them one by one would.
    void push (float left, float right) noexcept;
    void push (const float* left, const float* right, int count) noexcept;

    // Message thread only; both arrays must hold maxPairs floats.
    int pop (float* left, float* right, int maxPairs) noexcept;

    int getNumReady() const noexcept { return fifo.getNumReady(); }

private:
    juce::AbstractFifo fifo;
    std::vector<float> interleaved;
};

#pragma once

#include <array>
#include <cstddef>

// A biquad over one or two channels. Each sample takes the steps of
// juce::dsp::IIR::Filter<float>::processSample in its order, so each channel gets the bits of
// its own filter.
class StereoBiquad
{
public:
    // Filters n samples of each channel in place. coefficients: b0, b1, b2, a1, a2 divided by
    // a0, as juce::dsp::IIR::Coefficients holds them. A mono block leaves the second state be.
    void process (const float* coefficients, float* const* channels, size_t numChannels, size_t n) noexcept;

    void reset() noexcept;

private:
    // The filters' two state values of each channel.
    std::array<float, 2> first {}, second {};
};

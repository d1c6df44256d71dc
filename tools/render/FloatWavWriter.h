#pragma once

#include <juce_core/juce_core.h>
#include <vector>

// Writes stereo 32-bit float WAV with the format chunk's extension size and the fact chunk
// that float data calls for, so that common tools read it without a warning. (The
// extensible format is no help: sox warns about it for float data.)
class FloatWavWriter
{
public:
    // The largest length the 32-bit sizes of a WAV header can describe.
    static juce::int64 maxFrames() noexcept;

    // Writes the header for a file of exactly `frames` frames.
    FloatWavWriter (juce::OutputStream&, double sampleRate, juce::int64 frames);

    bool write (const float* left, const float* right, int frames);

    // True once every announced frame is written and nothing failed.
    bool finished() const noexcept { return ok && written == announced; }

private:
    juce::OutputStream& out;
    juce::int64 announced, written = 0;
    bool ok = true;
    // Frames go out interleaved, many to a write.
    static constexpr int framesPerWrite = 1 << 16;
    std::vector<juce::uint32> interleaved = std::vector<juce::uint32> (2 * framesPerWrite);
};

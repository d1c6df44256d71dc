#pragma once

#include <juce_core/juce_core.h>

// Streams the audio of a WAV file (PCM of 8, 16, 24 or 32 bits, float of 32 or 64 bits, plain,
// extensible or RF64) as stereo. Only the frames the file really holds are read, whatever its
// header claims, and memory stays the same for any length of file.
class WavFileReader
{
public:
    // Reads the header; on failure the text names what is wrong.
    juce::Result open (const juce::File&);

    double sampleRate() const noexcept { return rate; }
    int numChannels() const noexcept { return channels; }
    juce::int64 framesPresent() const noexcept { return present; }
    juce::int64 framesClaimed() const noexcept { return claimed; }

    // The next frames: a mono file is duplicated, channels past the second are skipped.
    bool readStereo (float* left, float* right, int frames);

    // Turns `count` frames of the file's bytes into the two channels; a mono file reads its one
    // sample for both (the second sample's offset is then 0).
    using Decoder = void (*) (const char* bytes, int count, int bytesPerFrame, int secondOffset, float* left, float* right) noexcept;

private:
    juce::Result readFormat (juce::uint32 chunkSize);

    std::unique_ptr<juce::InputStream> stream;
    juce::HeapBlock<char> bytes;
    int bytesCapacity = 0;
    double rate = 0.0;
    int channels = 0, bytesPerSample = 0, bytesPerFrame = 0;
    Decoder decode = nullptr;
    juce::int64 present = 0, claimed = 0;
};

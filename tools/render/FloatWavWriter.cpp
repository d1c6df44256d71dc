/*
 * Writes a stereo 32-bit float WAV. The constructor puts out the whole header at once from the
 * announced frame count. Each write call then interleaves left and right into a reused buffer and
 * sends it out, and finished reports whether the announced count was reached with no failed write.
 * The caller must know the length before the first sample.
 */
#include "render/FloatWavWriter.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int channels = 2, bytesPerSample = 4, bytesPerFrame = channels * bytesPerSample;
constexpr int formatSize = 18, factSize = 4;
// Everything the RIFF size counts besides the samples: "WAVE", the fmt and fact chunks with their
// 8-byte heads, and the data chunk's head, 4 + 26 + 12 + 8 = 50 bytes.
constexpr juce::int64 headerBytesAfterRiffSize = 4 + (8 + formatSize) + (8 + factSize) + 8;
constexpr short floatTag = 3, noExtension = 0;

void writeId (juce::OutputStream& out, const char* id) { out.write (id, 4); }

juce::uint32 littleEndianBits (float value) noexcept
{
    juce::uint32 bits;
    std::memcpy (&bits, &value, sizeof (bits));
    // The sample bytes go out as they lie in memory, so they are put in little-endian order first.
    return juce::ByteOrder::swapIfBigEndian (bits);
}
} // namespace

juce::int64 FloatWavWriter::maxFrames() noexcept
{
    // The RIFF size plus its 50 header bytes must fit in 32 bits: (4294967295 - 50) / 8 gives
    // 536870905 frames.
    return (static_cast<juce::int64> (0xffffffff) - headerBytesAfterRiffSize) / bytesPerFrame;
}

FloatWavWriter::FloatWavWriter (juce::OutputStream& stream, double sampleRate, juce::int64 frames)
    : out (stream), announced (frames)
{
    jassert (frames >= 0 && frames <= maxFrames());
    const auto rate = static_cast<juce::uint32> (sampleRate);
    const auto dataBytes = static_cast<juce::uint32> (frames * bytesPerFrame);

    writeId (out, "RIFF");
    ok = out.writeInt (static_cast<int> (headerBytesAfterRiffSize + dataBytes));
    writeId (out, "WAVE");

    writeId (out, "fmt ");
    out.writeInt (formatSize);
    out.writeShort (floatTag);
    out.writeShort (channels);
    out.writeInt (static_cast<int> (rate));
    out.writeInt (static_cast<int> (rate * bytesPerFrame));
    out.writeShort (bytesPerFrame);
    out.writeShort (8 * bytesPerSample);
    out.writeShort (noExtension);

    writeId (out, "fact");
    out.writeInt (factSize);
    out.writeInt (static_cast<int> (frames));

    writeId (out, "data");
    ok = out.writeInt (static_cast<int> (dataBytes)) && ok;
}

bool FloatWavWriter::write (const float* left, const float* right, int frames)
{
    for (int done = 0; done < frames && ok;)
    {
        // Example: 70000 frames go out as 65536 and then 4464.
        const int count = std::min (frames - done, framesPerWrite);
        const float* l = left + done;
        const float* r = right + done;
        for (size_t i = 0; i < static_cast<size_t> (count); ++i)
        {
            interleaved[2 * i] = littleEndianBits (l[i]);
            interleaved[2 * i + 1] = littleEndianBits (r[i]);
        }
        ok = out.write (interleaved.data(), static_cast<size_t> (count) * bytesPerFrame);
        done += count;
    }
    written += frames;
    return ok;
}

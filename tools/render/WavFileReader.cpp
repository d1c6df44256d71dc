/*
 * Reads a WAV file's header to find its format and its data chunk, then streams the audio as two
 * float channels. open walks the chunks and calls readFormat on the fmt chunk, which sets
 * channels, rate, sample and frame sizes and picks a decoder. open stops at the data chunk once
 * the frame counts and read buffer are sized, leaving the stream at the first audio byte.
 * readStereo then reads whole frames into that buffer and decodes them. open must succeed first,
 * since only it sets the stream, buffer and decoder.
 */
#include "render/WavFileReader.h"
#include "engine/io/RegularFile.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
// Packs four characters in little-endian order, the order readInt reads a chunk id from the file,
// so ids compare as plain integers.
constexpr juce::uint32 chunkId (const char (&name)[5]) noexcept
{
    return static_cast<juce::uint32> (name[0]) | static_cast<juce::uint32> (name[1]) << 8
           | static_cast<juce::uint32> (name[2]) << 16 | static_cast<juce::uint32> (name[3]) << 24;
}

constexpr juce::uint16 pcmTag = 1, floatTag = 3, extensibleTag = 0xfffe;
constexpr juce::uint32 basicFormatSize = 16, extensibleFormatSize = 40;
constexpr juce::uint32 rf64SizeInDs64 = 0xffffffff;
// 524288 bytes of file per read, raised in open to at least one frame.
constexpr int readBufferBytes = 1 << 19;

// Every subformat of an extensible header ends in these bytes; its first two hold the format tag.
constexpr unsigned char subformatTail[14] { 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71 };

// Whole-number samples scale as JUCE's own WAV reader scales them, so that renders stay bit
// for bit what they were.
constexpr float fixedToFloat = 1.0f / static_cast<float> (0x7fffffff);

juce::Result notWav() { return juce::Result::fail ("not a WAV file"); }

float unsigned8 (const char* b) noexcept
{
    // An 8-bit sample is unsigned with 128 as zero. Byte 0 gives -128 << 24, which is -1.0, and
    // byte 255 gives 127 << 24, about 0.992.
    return static_cast<float> ((static_cast<int> (static_cast<juce::uint8> (b[0])) - 128) * (1 << 24)) * fixedToFloat;
}

float signed16 (const char* b) noexcept
{
    // Shifting into the top bits of an int32 puts every integer width on the same scale: 0x7fff
    // becomes 0x7fff0000, just under 1.0.
    return static_cast<float> (static_cast<juce::int32> (static_cast<juce::uint32> (juce::ByteOrder::littleEndianShort (b)) << 16)) * fixedToFloat;
}

float signed24 (const char* b) noexcept
{
    return static_cast<float> (static_cast<juce::int32> (static_cast<juce::uint32> (juce::ByteOrder::littleEndian24Bit (b)) << 8)) * fixedToFloat;
}

float signed32 (const char* b) noexcept
{
    return static_cast<float> (static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (b))) * fixedToFloat;
}

float float32 (const char* b) noexcept
{
    const auto word = juce::ByteOrder::littleEndianInt (b);
    float value;
    // memcpy takes the byte-swapped word's bits as the float they store.
    std::memcpy (&value, &word, sizeof (value));
    return value;
}

float float64 (const char* b) noexcept
{
    const auto word = juce::ByteOrder::littleEndianInt64 (b);
    double value;
    std::memcpy (&value, &word, sizeof (value));
    return static_cast<float> (value);
}

// The format is chosen once per file, so the loop over the frames holds no branch on it.
template <float (*sample) (const char*) noexcept>
inline void decodeFrames (const char* b, int count, int bytesPerFrame, int secondOffset, float* left, float* right) noexcept
{
    // With secondOffset 0, right is a copy of left for mono. For more than two channels, only the
    // first two samples of each frame are read, and bytesPerFrame steps over the rest.
    for (int i = 0; i < count; ++i, b += bytesPerFrame)
    {
        left[i] = sample (b);
        right[i] = sample (b + secondOffset);
    }
}

// The commonest input, stereo 32-bit float, with its frame layout known to the compiler, which
// then vectorises the loop.
void decodeStereoFloat32 (const char* b, int count, int, int, float* left, float* right) noexcept
{
    constexpr int frameBytes = 8, secondOffset = 4;
    decodeFrames<float32> (b, count, frameBytes, secondOffset, left, right);
}

WavFileReader::Decoder decoderFor (bool isFloat, int bytesPerSample, int channels) noexcept
{
    // Only 32-bit stereo float gets the fixed-layout decoder; every other shape uses the generic
    // loop with its sizes passed at run time. readFormat has already limited float to 4 or 8 bytes
    // and PCM to 1 to 4, so the default case is 4-byte PCM.
    if (isFloat && bytesPerSample == 4 && channels == 2)
        return decodeStereoFloat32;
    if (isFloat)
        return bytesPerSample == 4 ? decodeFrames<float32> : decodeFrames<float64>;
    switch (bytesPerSample)
    {
        case 1: return decodeFrames<unsigned8>;
        case 2: return decodeFrames<signed16>;
        case 3: return decodeFrames<signed24>;
        default: return decodeFrames<signed32>;
    }
}
} // namespace

juce::Result WavFileReader::open (const juce::File& file)
{
    auto opened = RegularFile::open (file, std::numeric_limits<juce::int64>::max());
    if (opened.status != RegularFile::Status::ok)
        return juce::Result::fail (RegularFile::describe (opened.status));
    stream = std::move (opened.stream);

    const auto fileSize = stream->getTotalLength();
    const auto riff = static_cast<juce::uint32> (stream->readInt());
    const bool isRf64 = riff == chunkId ("RF64");
    stream->readInt(); // the claimed length: the file's real size is what counts
    if ((riff != chunkId ("RIFF") && ! isRf64) || static_cast<juce::uint32> (stream->readInt()) != chunkId ("WAVE"))
        return notWav();

    juce::int64 rf64DataSize = -1;
    bool haveFormat = false;
    // Each chunk needs 8 header bytes. A file that ends inside a chunk header stops the walk, and
    // the failure names whichever chunk was not yet seen.
    while (stream->getPosition() + 8 <= fileSize)
    {
        const auto id = static_cast<juce::uint32> (stream->readInt());
        const auto size = static_cast<juce::uint32> (stream->readInt());
        const auto start = stream->getPosition();

        // ds64 is used only in an RF64 file and only when it is long enough for two 64-bit sizes.
        // Its data size is used later, when the data chunk's 32-bit size is all ones.
        if (id == chunkId ("ds64") && isRf64 && size >= 16)
        {
            stream->readInt64(); // the RIFF size
            rf64DataSize = stream->readInt64();
        }
        else if (id == chunkId ("fmt "))
        {
            if (const auto format = readFormat (size); format.failed())
                return format;
            haveFormat = true;
        }
        else if (id == chunkId ("data"))
        {
            if (! haveFormat)
                return juce::Result::fail ("the audio data comes before its format chunk");
            // For example, an RF64 data chunk of size 0xffffffff whose ds64 data size is
            // 10,000,000,000 bytes, in 8-byte frames, claims 1,250,000,000 frames.
            const juce::int64 dataSize = isRf64 && size == rf64SizeInDs64 && rf64DataSize >= 0 ? rf64DataSize : size;
            claimed = dataSize / bytesPerFrame;
            // present is limited by the bytes left in the file, and integer division drops a
            // trailing partial frame. A header claiming 1,000 frames of 4 bytes, with 2,000 bytes
            // after the chunk start, gives present 500 and claimed 1,000.
            present = std::min (dataSize, fileSize - start) / bytesPerFrame;
            // The buffer holds at least one frame, so readStereo's count per pass is never zero.
            bytesCapacity = std::max (readBufferBytes, bytesPerFrame);
            bytes.malloc (static_cast<size_t> (bytesCapacity));
            return juce::Result::ok();
        }
        // Chunks are padded to an even size, so an odd size skips one byte more: a 7-byte chunk
        // advances 8.
        stream->setPosition (start + size + (size & 1));
    }
    return juce::Result::fail (haveFormat ? "no audio data chunk" : "no format chunk");
}

juce::Result WavFileReader::readFormat (juce::uint32 chunkSize)
{
    // The tag, channels, rate, byte rate, block align and bit depth take the first 16 bytes, read
    // in that order below.
    if (chunkSize < basicFormatSize)
        return juce::Result::fail ("format chunk too short");

    auto tag = static_cast<juce::uint16> (stream->readShort());
    channels = static_cast<juce::uint16> (stream->readShort());
    rate = static_cast<juce::uint32> (stream->readInt());
    stream->readInt(); // bytes per second
    const int blockAlign = static_cast<juce::uint16> (stream->readShort());
    const int bits = static_cast<juce::uint16> (stream->readShort());

    // An extensible header keeps its real tag in the first two bytes of the subformat. That tag is
    // taken only after the rest of the subformat matches the fixed tail.
    if (tag == extensibleTag)
    {
        if (chunkSize < extensibleFormatSize)
            return juce::Result::fail ("extensible format chunk too short");
        stream->skipNextBytes (8); // extension size, valid bits, channel mask
        unsigned char subformat[16] {};
        stream->read (subformat, sizeof (subformat));
        if (std::memcmp (subformat + 2, subformatTail, sizeof (subformatTail)) != 0)
            return juce::Result::fail ("unsupported extensible subformat");
        tag = static_cast<juce::uint16> (subformat[0] | subformat[1] << 8);
    }

    if (tag != pcmTag && tag != floatTag)
        return juce::Result::fail ("unsupported sample format " + juce::String (tag) + " (PCM or float needed)");
    // A zero channel count would divide by zero below, and a block align that is not a multiple of
    // the channel count leaves no whole sample size.
    if (channels == 0 || blockAlign % channels != 0)
        return juce::Result::fail ("the format chunk's channel count and frame size do not fit");

    const bool isFloat = tag == floatTag;
    bytesPerSample = blockAlign / channels;
    bytesPerFrame = blockAlign;
    // Float samples must fill their container exactly. PCM may use fewer bits than its container,
    // such as 20 bits in 3 bytes, and is decoded by the container's width.
    const bool containerFits = isFloat ? (bytesPerSample == 4 || bytesPerSample == 8) && bits == 8 * bytesPerSample
                                       : bytesPerSample >= 1 && bytesPerSample <= 4 && bits >= 1 && bits <= 8 * bytesPerSample;
    if (! containerFits)
        return juce::Result::fail ("unsupported sample size: " + juce::String (bits) + " bits in "
                                   + juce::String (bytesPerSample) + " bytes");
    decode = decoderFor (isFloat, bytesPerSample, channels);
    return juce::Result::ok();
}

bool WavFileReader::readStereo (float* left, float* right, int frames)
{
    while (frames > 0)
    {
        // count is capped by the buffer. With 8-byte frames it holds 65,536 frames, so a call for
        // 100,000 frames takes two passes: 65,536, then 34,464.
        const int count = std::min (frames, bytesCapacity / bytesPerFrame);
        const int wanted = count * bytesPerFrame;
        // A short read, as past the present frames, fails the whole call; frames decoded in
        // earlier passes stay written.
        if (stream->read (bytes.get(), wanted) != wanted)
            return false;

        // Offset 0 for mono sends its one sample to both channels; otherwise the second channel
        // starts one sample into the frame.
        decode (bytes.get(), count, bytesPerFrame, channels > 1 ? bytesPerSample : 0, left, right);
        left += count;
        right += count;
        frames -= count;
    }
    return true;
}

/*
 * Renders a WAV file through the processor offline and can save the processor's state afterwards.
 * render first checks everything that can be refused: the input file and its header, both output
 * paths and their overlaps, the state file and the parameter IDs. Only then does it prepare the
 * processor, open ReplacingFile temporaries and stream the input chunk by chunk through
 * processBlock into a FloatWavWriter. A failure before commit returns early and the temporaries'
 * destructors leave the targets as they were. Notices collect values that were adjusted, and the
 * success message carries timings.
 */
#include "render/Render.h"

#include "engine/io/GuardedXml.h"
#include "engine/io/OutputTarget.h"
#include "engine/io/RegularFile.h"
#include "engine/processor/BCAP.h"
#include "render/FloatWavWriter.h"
#include "render/WavFileReader.h"
#include "tools/ThreadCpuClock.h"

#include <algorithm>
#include <cmath>

namespace
{
// Rates a WAV header may ask for: beyond these the processor's lines would take absurd memory.
constexpr double lowestRate = 8000.0, highestRate = 768000.0;
// Frames read and written at a time: half a megabyte of stereo float.
constexpr int chunkFrames = 1 << 16;

// Reports the same tempo and a playing transport on every call, with no position, so every block
// sees the tempo from the options.
struct SteadyPlayHead : juce::AudioPlayHead
{
    explicit SteadyPlayHead (double bpm) : tempo (bpm) {}

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (tempo);
        info.setIsPlaying (true);
        return info;
    }

    double tempo;
};

RenderResult failed (const juce::String& message) { return { false, message, {} }; }

// Six decimals, then trailing zeros and a bare point are cut: 120.0 prints "120", 0.25 prints
// "0.25".
juce::String number (double value) { return juce::String (value, 6).trimCharactersAtEnd ("0").trimCharactersAtEnd ("."); }

// Why a file to read cannot be used, or nothing; only regular files are opened.
juce::String problemWith (const char* what, const juce::File& file, RegularFile::Status status)
{
    const auto path = file.getFullPathName();
    switch (status)
    {
        case RegularFile::Status::ok: return {};
        case RegularFile::Status::missing: return juce::String (what) + " not found: " + path;
        case RegularFile::Status::tooLarge: return juce::String (what) + " is too large to be a saved state: " + path;
        case RegularFile::Status::unreadable: return juce::String ("cannot read ") + what + ": " + path;
        case RegularFile::Status::folder:
        case RegularFile::Status::notRegular: return juce::String (what) + " " + RegularFile::describe (status) + ": " + path;
    }
    return {};
}

// The render's files, each read before any is written: an output may not be one of them.
juce::String overlapOf (const RenderOptions& o, const juce::File& output, const std::optional<OutputTarget>& stateOutput)
{
    const auto same = [] (const juce::File& a, const juce::File& b, const char* what)
    {
        return isSameFile (a, b) ? juce::String (what) + ": " + a.getFullPathName() : juce::String();
    };
    juce::StringArray problems { same (output, o.input, "the output is the input file"),
                                 o.state ? same (output, *o.state, "the output is the state file") : juce::String() };
    if (stateOutput)
    {
        problems.add (same (stateOutput->file, output, "the saved state would overwrite the output"));
        problems.add (same (stateOutput->file, o.input, "the saved state would overwrite the input file"));
    }
    problems.removeEmptyStrings();
    // Checks run in the order listed and only the first problem found is reported; with none,
    // indexing the emptied array gives an empty string.
    return problems[0];
}

// Sets each value, clamped to its parameter's range; says so where the value had to change.
void applySets (BCAP& processor, const RenderOptions& o, juce::StringArray& notices)
{
    for (const auto& [id, value] : o.sets)
    {
        // Every ID must name a ranged parameter: render refuses unknown ones before calling this.
        auto* param = dynamic_cast<juce::RangedAudioParameter*> (processor.apvts.getParameter (id));
        param->setValueNotifyingHost (param->convertTo0to1 (value));
        const auto& range = param->getNormalisableRange();
        const float used = param->convertFrom0to1 (param->getValue());
        // Example: with a 0..10 range, 12 takes the first branch. A value inside the range that
        // reads back more than 1e-5 away (a millionth of the span) takes the second.
        if (value < range.start || value > range.end)
            notices.add (id + "=" + number (value) + " is outside " + number (range.start) + ".." + number (range.end)
                         + "; using " + number (used));
        else if (std::abs (used - value) > 1.0e-6f * (range.end - range.start))
            notices.add (id + "=" + number (value) + " is not a step of the parameter; using " + number (used));
    }
}

void noteInputShape (const RenderOptions& o, const WavFileReader& reader, juce::StringArray& notices)
{
    const auto path = o.input.getFullPathName();
    // A truncated file is rendered for the frames it holds, and the output header announces that
    // count.
    if (reader.framesPresent() < reader.framesClaimed())
        notices.add (path + " is truncated: its header claims " + juce::String (reader.framesClaimed())
                     + " frames, the file holds " + juce::String (reader.framesPresent()) + "; rendering those");
    if (reader.numChannels() > 2)
        notices.add (path + " has " + juce::String (reader.numChannels()) + " channels; rendering the first two, dropping the rest");
}
} // namespace

RenderResult render (const RenderOptions& o)
{
    juce::StringArray notices;

    if (const auto problem = problemWith ("input file", o.input, RegularFile::statusOf (o.input)); problem.isNotEmpty())
        return failed (problem);
    WavFileReader reader;
    if (const auto opened = reader.open (o.input); opened.failed())
        return failed ("cannot read input as WAV: " + o.input.getFullPathName() + ": " + opened.getErrorMessage());
    const double sampleRate = reader.sampleRate();
    if (sampleRate < lowestRate || sampleRate > highestRate)
        return failed ("input sample rate " + number (sampleRate) + " Hz is outside " + number (lowestRate) + ".."
                       + number (highestRate) + " Hz: " + o.input.getFullPathName());
    const auto frames = reader.framesPresent();
    // Longer input would overflow the writer's 32-bit sizes; maxFrames is 536870905.
    if (frames > FloatWavWriter::maxFrames())
        return failed ("input is too long for a WAV output file: " + o.input.getFullPathName());
    noteInputShape (o, reader, notices);

    // Both outputs are resolved and checked against the inputs before the state file is read or
    // the processor built, so a bad path costs nothing.
    const auto output = resolveOutputTarget (o.output);
    if (output.error.isNotEmpty())
        return failed ("cannot write output file: " + output.error);
    std::optional<OutputTarget> stateOutput;
    if (o.saveState)
        if (stateOutput = resolveOutputTarget (*o.saveState); stateOutput->error.isNotEmpty())
            return failed ("cannot write state file: " + stateOutput->error);
    if (const auto overlap = overlapOf (o, output.file, stateOutput); overlap.isNotEmpty())
        return failed (overlap);

    juce::MemoryBlock state;
    if (o.state)
    {
        auto read = RegularFile::readAll (*o.state, XmlFormats::processorState.maxBytes);
        if (const auto problem = problemWith ("state file", *o.state, read.status); problem.isNotEmpty())
            return failed (problem);
        state = std::move (read.bytes);
    }

    BCAP processor;
    // Unknown IDs are refused here, before prepareToPlay.
    for (const auto& [id, value] : o.sets)
        if (dynamic_cast<juce::RangedAudioParameter*> (processor.apvts.getParameter (id)) == nullptr)
            return failed ("unknown parameter ID: " + id);

    SteadyPlayHead playHead (o.tempo);
    processor.setPlayHead (&playHead);
    processor.setPlayConfigDetails (2, 2, sampleRate, o.blockSize);
    processor.prepareToPlay (sampleRate, o.blockSize);
    // The state is restored after prepareToPlay, and the sets from the options are applied after
    // that, so they override what the state file held.
    if (o.state && ! processor.restoreState (state.getData(), static_cast<int> (state.getSize())))
        return failed ("state file is not a usable saved state: " + o.state->getFullPathName());
    applySets (processor, o, notices);

    // Both temporaries are created before either is checked, so whichever fails, both are removed
    // by their destructors.
    ReplacingFile outFile (output.file);
    std::optional<ReplacingFile> stateFile;
    if (stateOutput)
        stateFile.emplace (stateOutput->file);
    if (outFile.stream() == nullptr)
        return failed ("cannot write output file: " + o.output.getFullPathName());
    if (stateFile && stateFile->stream() == nullptr)
        return failed ("cannot write state file: " + o.saveState->getFullPathName());

    FloatWavWriter writer (*outFile.stream(), sampleRate, frames);
    // The file is read and written a chunk of whole blocks at a time, to keep the system calls
    // few; the processor still takes one block of the asked size at a time.
    const int chunkCapacity = std::max (1, chunkFrames / o.blockSize) * o.blockSize;
    // The chunk capacity is a whole number of blocks, at least one. With blockSize 512 it is 128 ×
    // 512 = 65536 frames, with 1000 it is 65000, and with 100000 it is a single block.
    juce::AudioBuffer<float> chunk (2, chunkCapacity);
    juce::MidiBuffer midi;
    juce::int64 processingTicks = 0;
    double cpuSeconds = 0.0;
    for (juce::int64 start = 0; start < frames; start += chunkCapacity)
    {
        // The last chunk may be shorter, and so may its last block.
        const int m = static_cast<int> (std::min<juce::int64> (chunkCapacity, frames - start));
        if (! reader.readStereo (chunk.getWritePointer (0), chunk.getWritePointer (1), m))
            return failed ("input could not be read to its end: " + o.input.getFullPathName());

        // Read around the chunk's blocks, outside the file reading and writing: each reading is
        // a system call, too slow to take around every block.
        const double cpuStart = threadCpuSeconds();
        for (int offset = 0; offset < m; offset += o.blockSize)
        {
            // The block refers to the chunk's memory, so processBlock writes its output in place
            // and the chunk is then written as it stands.
            juce::AudioBuffer<float> block (chunk.getArrayOfWritePointers(), 2, offset, std::min (o.blockSize, m - offset));
            const auto blockStart = juce::Time::getHighResolutionTicks();
            processor.processBlock (block, midi);
            // Wall-clock time is taken around each block alone, so file reading and writing never
            // count.
            processingTicks += juce::Time::getHighResolutionTicks() - blockStart;
        }
        cpuSeconds += threadCpuSeconds() - cpuStart;

        if (! writer.write (chunk.getReadPointer (0), chunk.getReadPointer (1), m))
            return failed ("cannot write output file: " + o.output.getFullPathName());
    }

    // Compared only after at least one block has run; the notice reports the tempo the engine
    // ended up using.
    if (frames > 0 && processor.getEngineView().bpm() != static_cast<float> (o.tempo))
        notices.add ("tempo " + number (o.tempo) + " is outside what the processor takes; using "
                     + number (processor.getEngineView().bpm()));

    // The state is taken after the last block, so it holds what rendering left.
    if (stateFile)
    {
        juce::MemoryBlock saved;
        processor.getStateInformation (saved);
        if (! stateFile->stream()->write (saved.getData(), saved.getSize()))
            return failed ("cannot write state file: " + o.saveState->getFullPathName());
    }
    // finished also fails if fewer frames were written than the header announced. The output is
    // committed before the state file, so a failed state commit leaves the new output beside an
    // old state file.
    if (! writer.finished() || ! outFile.commit())
        return failed ("cannot write output file: " + o.output.getFullPathName());
    if (stateFile && ! stateFile->commit())
        return failed ("cannot write state file: " + o.saveState->getFullPathName());

    const double seconds = juce::Time::highResolutionTicksToSeconds (processingTicks);
    // Example: 48000 frames in 0.012 s give 250 ns per frame; zero frames give 0 instead of
    // dividing by zero.
    const auto perFrame = [frames] (double s) { return frames > 0 ? s * 1e9 / static_cast<double> (frames) : 0.0; };
    return { true,
             "frames=" + juce::String (frames) + " seconds=" + juce::String (seconds, 6)
                 + " ns_per_frame=" + juce::String (perFrame (seconds), 2) + " cpu_seconds=" + juce::String (cpuSeconds, 6)
                 + " cpu_ns_per_frame=" + juce::String (perFrame (cpuSeconds), 2),
             notices };
}

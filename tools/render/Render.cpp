#include "render/Render.h"

#include "engine/processor/BCAP.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
constexpr int outputBits = 32; // JUCE writes 32-bit WAV data as float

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

RenderResult failed (const juce::String& message) { return { false, message }; }

// Reads the whole file as stereo: a mono file is duplicated, channels past the second are dropped.
bool readStereo (const juce::File& file, juce::AudioBuffer<float>& audio, double& sampleRate)
{
    juce::WavAudioFormat wav;
    auto stream = file.createInputStream();
    if (stream == nullptr)
        return false;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (stream.release(), true));
    if (reader == nullptr || reader->sampleRate <= 0.0 || reader->numChannels < 1
        || reader->lengthInSamples > std::numeric_limits<int>::max())
        return false;

    const auto frames = static_cast<int> (reader->lengthInSamples);
    audio.setSize (2, frames);
    audio.clear();
    if (! reader->read (&audio, 0, frames, 0, true, reader->numChannels > 1))
        return false;
    if (reader->numChannels == 1)
        audio.copyFrom (1, 0, audio, 0, 0, frames);
    sampleRate = reader->sampleRate;
    return true;
}

bool writeStereo (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    juce::TemporaryFile temp (file);
    {
        auto stream = temp.getFile().createOutputStream();
        if (stream == nullptr)
            return false;
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate, 2, outputBits, {}, 0));
        if (writer == nullptr)
            return false;
        stream.release(); // the writer owns it now
        if (! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
            return false;
    }
    return temp.overwriteTargetFileWithTemporary();
}

void applySets (BCAP& processor, const RenderOptions& o)
{
    for (const auto& [id, value] : o.sets)
        if (auto* param = processor.apvts.getParameter (id))
            param->setValueNotifyingHost (param->convertTo0to1 (value));
}
} // namespace

RenderResult render (const RenderOptions& o)
{
    juce::AudioBuffer<float> audio;
    double sampleRate = 0.0;
    if (! o.input.existsAsFile())
        return failed ("input file not found: " + o.input.getFullPathName());
    if (! readStereo (o.input, audio, sampleRate))
        return failed ("cannot read input as WAV: " + o.input.getFullPathName());

    juce::MemoryBlock state;
    if (o.state && ! o.state->loadFileAsData (state))
        return failed ("cannot read state file: " + o.state->getFullPathName());

    BCAP processor;
    for (const auto& [id, value] : o.sets)
        if (processor.apvts.getParameter (id) == nullptr)
            return failed ("unknown parameter ID: " + id);

    SteadyPlayHead playHead (o.tempo);
    processor.setPlayHead (&playHead);
    processor.setPlayConfigDetails (2, 2, sampleRate, o.blockSize);
    processor.prepareToPlay (sampleRate, o.blockSize);
    if (o.state)
        processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    applySets (processor, o);

    juce::MidiBuffer midi;
    const int frames = audio.getNumSamples();
    const auto startTicks = juce::Time::getHighResolutionTicks();
    for (int start = 0; start < frames; start += o.blockSize)
    {
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), 2, start, juce::jmin (o.blockSize, frames - start));
        processor.processBlock (block, midi);
    }
    const double seconds = juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - startTicks);

    if (! writeStereo (o.output, audio, sampleRate))
        return failed ("cannot write output file: " + o.output.getFullPathName());

    if (o.saveState)
    {
        juce::MemoryBlock saved;
        processor.getStateInformation (saved);
        if (! o.saveState->replaceWithData (saved.getData(), saved.getSize()))
            return failed ("cannot write state file: " + o.saveState->getFullPathName());
    }

    const double nsPerFrame = frames > 0 ? seconds * 1e9 / frames : 0.0;
    return { true, "frames=" + juce::String (frames) + " seconds=" + juce::String (seconds, 6)
                       + " ns_per_frame=" + juce::String (nsPerFrame, 2) };
}

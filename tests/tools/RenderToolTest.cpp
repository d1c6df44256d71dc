#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

namespace
{
struct Run
{
    int exitCode;
    juce::String output;
};

Run runTool (juce::StringArray args)
{
    args.insert (0, VORLASH_RENDER_TOOL);
    juce::ChildProcess process;
    if (! process.start (args))
        return { -1, "did not start" };
    auto output = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    return { static_cast<int> (process.getExitCode()), output.trim() };
}

struct Scratch
{
    Scratch() { dir.createDirectory(); }
    ~Scratch() { dir.deleteRecursively(); }
    juce::File file (const char* name) const { return dir.getChildFile (name); }
    juce::File dir = juce::File::getSpecialLocation (juce::File::tempDirectory)
                         .getNonexistentChildFile ("vorlash-render-test", "");
};

void writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double rate, int bits)
{
    juce::WavAudioFormat wav;
    auto stream = file.createOutputStream();
    ASSERT_NE (stream, nullptr);
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.release(), rate, (unsigned) audio.getNumChannels(), bits, {}, 0));
    ASSERT_NE (writer, nullptr);
    writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

struct Wav
{
    juce::AudioBuffer<float> audio;
    double rate = 0;
    unsigned bits = 0;
    bool isFloat = false;
};

Wav readWav (const juce::File& file)
{
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatReader> reader (wav.createReaderFor (file.createInputStream().release(), true));
    Wav w;
    if (reader == nullptr)
        return w;
    w.audio.setSize ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&w.audio, 0, (int) reader->lengthInSamples, 0, true, true);
    w.rate = reader->sampleRate;
    w.bits = reader->bitsPerSample;
    w.isFloat = reader->usesFloatingPointData;
    return w;
}

juce::AudioBuffer<float> monoTone (int frames)
{
    juce::AudioBuffer<float> b (1, frames);
    for (int i = 0; i < frames; ++i)
        b.setSample (0, i, 0.5f * std::sin (0.01f * (float) i));
    return b;
}
} // namespace

TEST (RenderTool, rendersMonoToStereoFloatAtTheFileRateAndReportsTheRun)
{
    Scratch s;
    const auto in = monoTone (10007);
    writeWav (s.file ("in.wav"), in, 44100.0, 32);

    // With the mix at 0 the output is the input, in both channels; the last block is short.
    const auto run = runTool ({ s.file ("in.wav").getFullPathName(), s.file ("out.wav").getFullPathName(), "--set", "mix=0",
                                "--block", "1000", "--tempo", "90" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (juce::StringArray::fromLines (run.output).size() == 1) << run.output;
    EXPECT_TRUE (run.output.startsWith ("frames=10007 seconds=")) << run.output;
    EXPECT_TRUE (run.output.contains (" ns_per_frame=")) << run.output;

    const auto out = readWav (s.file ("out.wav"));
    ASSERT_EQ (out.audio.getNumChannels(), 2);
    ASSERT_EQ (out.audio.getNumSamples(), 10007);
    EXPECT_EQ (out.rate, 44100.0);
    EXPECT_EQ (out.bits, 32u);
    EXPECT_TRUE (out.isFloat);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < in.getNumSamples(); ++i)
            ASSERT_EQ (out.audio.getSample (ch, i), in.getSample (0, i)) << ch << " " << i;
}

TEST (RenderTool, savesTheStateAndRestoresItFromAFile)
{
    Scratch s;
    writeWav (s.file ("in.wav"), monoTone (2000), 48000.0, 16);
    auto run = runTool ({ s.file ("in.wav").getFullPathName(), s.file ("a.wav").getFullPathName(), "--set", "grask=0.7",
                          "--set", "slot0=5", "--set", "oversample=1", "--save-state", s.file ("a.xml").getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    run = runTool ({ s.file ("in.wav").getFullPathName(), s.file ("b.wav").getFullPathName(), "--state",
                     s.file ("a.xml").getFullPathName(), "--save-state", s.file ("b.xml").getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;

    const auto xml = juce::parseXML (s.file ("b.xml"));
    ASSERT_NE (xml, nullptr);
    auto valueOf = [&] (const char* id) {
        for (auto* child : xml->getChildIterator())
            if (child->getStringAttribute ("id") == id)
                return child->getDoubleAttribute ("value");
        return -1.0;
    };
    EXPECT_NEAR (valueOf ("grask"), 0.7, 1e-6);
    EXPECT_EQ (valueOf ("slot0"), 5.0);
    EXPECT_EQ (valueOf ("oversample"), 1.0);
}

TEST (RenderTool, failsWithOneLineAndWritesNoOutput)
{
    Scratch s;
    writeWav (s.file ("in.wav"), monoTone (500), 48000.0, 16);
    s.file ("text.wav").replaceWithText ("not audio");
    const auto in = s.file ("in.wav").getFullPathName();
    const auto out = s.file ("out.wav").getFullPathName();

    struct Case { const char* name; juce::StringArray args; const char* names; };
    const Case cases[] {
        { "missing input", { s.file ("none.wav").getFullPathName(), out }, "not found" },
        { "not a WAV file", { s.file ("text.wav").getFullPathName(), out }, "cannot read" },
        { "unknown parameter", { in, out, "--set", "gras=1" }, "gras" },
        { "value not a number", { in, out, "--set", "grask=loud" }, "loud" },
        { "block not a whole number", { in, out, "--block", "0" }, "block" },
        { "missing state file", { in, out, "--state", s.file ("none.xml").getFullPathName() }, "none.xml" },
        { "no output named", { in }, "usage" },
    };

    for (const auto& c : cases)
    {
        const auto run = runTool (c.args);
        EXPECT_NE (run.exitCode, 0) << c.name;
        EXPECT_EQ (juce::StringArray::fromLines (run.output).size(), 1) << c.name << ": " << run.output;
        EXPECT_TRUE (run.output.contains (c.names)) << c.name << ": " << run.output;
        EXPECT_FALSE (s.file ("out.wav").exists()) << c.name;
    }
}

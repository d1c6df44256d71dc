#include <gtest/gtest.h>
#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <functional>
#include <sys/stat.h>

namespace
{
struct Run
{
    int exitCode;
    juce::String out, err;
};

// A Debug build of JUCE prints its version on standard error as it starts; what the tool
// says comes after it.
juce::String withoutJuceBanner (const juce::String& err)
{
    const auto banner = juce::SystemStats::getJUCEVersion();
    return err.startsWith (banner) ? err.substring (banner.length()).trim() : err;
}

// A tool that hangs (on a FIFO, say) is ended after this and fails its case.
constexpr const char* hungToolSeconds = "60";
// The processing loop reads the CPU clock around whole chunks and the wall clock around each
// block, so the CPU figure may take in a little of the loop beside the blocks.
constexpr double cpuClockSlackSeconds = 0.001;

// With memoryLimitKb, the tool runs under that limit of virtual memory (ulimit -v).
Run runTool (const juce::StringArray& args, int memoryLimitKb = 0)
{
    // Standard error goes to a file of its own, so that notices and the summary are told apart.
    juce::TemporaryFile errFile;
    juce::StringArray command { "/bin/sh", "-c",
                                "err=$1; limit=$2; shift 2; [ \"$limit\" = 0 ] || ulimit -v \"$limit\"; exec \"$@\" 2>\"$err\"",
                                "sh", errFile.getFile().getFullPathName(), juce::String (memoryLimitKb),
                                "timeout", hungToolSeconds, VORLASH_RENDER_TOOL };
    command.addArray (args);
    juce::ChildProcess process;
    if (! process.start (command, juce::ChildProcess::wantStdOut))
        return { -1, {}, "did not start" };
    auto out = process.readAllProcessOutput();
    process.waitForProcessToFinish (60000);
    return { static_cast<int> (process.getExitCode()), out.trim(), withoutJuceBanner (errFile.getFile().loadFileAsString().trim()) };
}

struct Scratch
{
    Scratch() { dir.createDirectory(); }
    ~Scratch() { dir.deleteRecursively(); }
    juce::String path (const char* name) const { return dir.getChildFile (name).getFullPathName(); }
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

// Each channel of the hand-made WAV files carries its own tone.
double toneAt (int channel, int frame) { return 0.5 * std::sin (0.01 * frame + channel); }

// A WAV file written byte by byte, for the layouts and faults JUCE's writer does not make.
struct RawWav
{
    int tag = 1; // 1 PCM, 3 float
    int channels = 2, bits = 16, frames = 1000;
    juce::int64 claimedDataBytes = -1; // the data chunk's size field; -1: the real size
    bool extensible = false;

    void write (const juce::File& file) const
    {
        const int blockAlign = channels * bits / 8;
        juce::MemoryOutputStream m;
        m.write ("RIFF", 4);
        m.writeInt (0);
        m.write ("WAVE", 4);
        m.write ("fmt ", 4);
        m.writeInt (extensible ? 40 : 16);
        m.writeShort ((short) (extensible ? 0xfffe : tag));
        m.writeShort ((short) channels);
        m.writeInt (48000);
        m.writeInt (48000 * blockAlign);
        m.writeShort ((short) blockAlign);
        m.writeShort ((short) bits);
        if (extensible)
        {
            const unsigned char tail[14] { 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xaa, 0, 0x38, 0x9b, 0x71 };
            m.writeShort (22);
            m.writeShort ((short) bits);
            m.writeInt (0);
            m.writeShort ((short) tag);
            m.write (tail, sizeof (tail));
        }
        m.write ("data", 4);
        m.writeInt ((int) (juce::uint32) (claimedDataBytes >= 0 ? claimedDataBytes : (juce::int64) frames * blockAlign));
        for (int i = 0; i < frames; ++i)
            for (int ch = 0; ch < channels; ++ch)
            {
                const double v = toneAt (ch, i);
                if (tag == 3 && bits == 64)
                    m.writeDouble (v);
                else if (tag == 3)
                    m.writeFloat ((float) v);
                else if (bits == 24)
                {
                    const auto s = (int) std::lround (v * 8388607.0);
                    m.writeByte ((char) s);
                    m.writeShort ((short) (s >> 8));
                }
                else
                    m.writeShort ((short) std::lround (v * 32767.0));
            }
        ASSERT_TRUE (file.replaceWithData (m.getData(), m.getDataSize()));
    }
};

// Room to load the program, not to render: from 16 to 32 MB the tool runs out of memory on
// Debian 12. AddressSanitizer cannot start at all under such a limit.
constexpr int renderMemoryLimitKb = 24 * 1024;

// The kind of thing a path names, not following a final link: 0 when nothing is there.
mode_t kindAt (const juce::String& path)
{
    struct stat info {};
    return lstat (path.toRawUTF8(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}
} // namespace

TEST (RenderTool, rendersMonoToStereoFloatAtTheFileRateAndReportsTheRun)
{
    Scratch s;
    const auto in = monoTone (10007);
    writeWav (s.file ("in.wav"), in, 44100.0, 32);

    // With the mix at 0 the output is the input, in both channels; the last block is short.
    const auto run = runTool ({ s.path ("in.wav"), s.path ("out.wav"), "--set", "mix=0", "--block", "1000", "--tempo", "90" });
    ASSERT_EQ (run.exitCode, 0) << run.err;
    EXPECT_EQ (run.err, "");
    EXPECT_TRUE (juce::StringArray::fromLines (run.out).size() == 1) << run.out;
    EXPECT_TRUE (run.out.startsWith ("frames=10007 seconds=")) << run.out;
    EXPECT_TRUE (run.out.contains (" ns_per_frame=")) << run.out;
    // The thread's CPU time of the processing, which cannot exceed the wall time it took by much.
    const auto field = [&] (const char* name) { return run.out.fromFirstOccurrenceOf (name, false, false).upToFirstOccurrenceOf (" ", false, false); };
    ASSERT_TRUE (run.out.contains (" cpu_seconds=") && run.out.contains (" cpu_ns_per_frame=")) << run.out;
    EXPECT_GT (field (" cpu_seconds=").getDoubleValue(), 0.0) << run.out;
    EXPECT_LE (field (" cpu_seconds=").getDoubleValue(), field (" seconds=").getDoubleValue() + cpuClockSlackSeconds) << run.out;

    const auto out = readWav (s.file ("out.wav"));
    ASSERT_EQ (out.audio.getNumChannels(), 2);
    ASSERT_EQ (out.audio.getNumSamples(), 10007);
    EXPECT_EQ (out.rate, 44100.0);
    EXPECT_EQ (out.bits, 32u);
    EXPECT_TRUE (out.isFloat);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < in.getNumSamples(); ++i)
            ASSERT_EQ (out.audio.getSample (ch, i), in.getSample (0, i)) << ch << " " << i;

    // Float data wants a format chunk with its extension size and a fact chunk giving the length.
    juce::MemoryBlock bytes;
    ASSERT_TRUE (s.file ("out.wav").loadFileAsData (bytes));
    const auto* b = static_cast<const unsigned char*> (bytes.getData());
    auto idAt = [b] (int offset) { return juce::String::fromUTF8 ((const char*) b + offset, 4); };
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (b + 4), (juce::uint32) bytes.getSize() - 8);
    EXPECT_EQ (idAt (12), "fmt ");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (b + 16), 18u);
    EXPECT_EQ (juce::ByteOrder::littleEndianShort (b + 20), 3);
    EXPECT_EQ (juce::ByteOrder::littleEndianShort (b + 36), 0);
    EXPECT_EQ (idAt (38), "fact");
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (b + 46), 10007u);
    EXPECT_EQ (idAt (50), "data");
}

TEST (RenderTool, savesTheStateAndRestoresItFromAFile)
{
    Scratch s;
    writeWav (s.file ("in.wav"), monoTone (2000), 48000.0, 16);
    auto run = runTool ({ s.path ("in.wav"), s.path ("a.wav"), "--set", "grask=0.7", "--set", "slot0=5", "--set",
                          "oversample=1", "--save-state", s.path ("a.xml") });
    ASSERT_EQ (run.exitCode, 0) << run.err;

    run = runTool ({ s.path ("in.wav"), s.path ("b.wav"), "--state", s.path ("a.xml"), "--save-state", s.path ("b.xml") });
    ASSERT_EQ (run.exitCode, 0) << run.err;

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

// Inputs and paths a user gets wrong. A refusal exits non-zero with one line naming the
// problem and leaves every path it was given as it was; a render that had to adapt says
// so on standard error and writes the frames the input really holds.
TEST (RenderTool, handlesMisuseWithAClearOutcome)
{
    constexpr int refused = -1;
    struct Case
    {
        const char* name;
        std::function<juce::StringArray (const Scratch&)> prepare; // makes the files and names the arguments
        int exitCode;
        const char* says; // on standard error
        int framesOut = refused;
        int memoryLimitKb = 0;
    };

    auto plainInput = [] (const Scratch& s) { RawWav {}.write (s.file ("in.wav")); };
    auto render = [plainInput] (juce::StringArray extra) {
        return [plainInput, extra] (const Scratch& s) {
            plainInput (s);
            juce::StringArray args { s.path ("in.wav"), s.path ("out.wav"), "--set", "mix=0" };
            args.addArray (extra);
            return args;
        };
    };
    auto fromInput = [] (RawWav wav) {
        return [wav] (const Scratch& s) {
            wav.write (s.file ("in.wav"));
            return juce::StringArray { s.path ("in.wav"), s.path ("out.wav"), "--set", "mix=0" };
        };
    };
    auto withState = [render] (std::function<void (const juce::File&)> make) {
        return [render, make] (const Scratch& s) {
            make (s.file ("state.xml"));
            return render ({ "--state", s.path ("state.xml") }) (s);
        };
    };
    auto randomBytes = [] (const juce::File& f) {
        juce::Random random (7);
        juce::MemoryBlock bytes (4096);
        random.fillBitsRandomly (bytes.getData(), bytes.getSize());
        f.replaceWithData (bytes.getData(), bytes.getSize());
    };
    auto toOutput = [plainInput] (std::function<void (const Scratch&)> make) {
        return [plainInput, make] (const Scratch& s) {
            plainInput (s);
            make (s);
            return juce::StringArray { s.path ("in.wav"), s.path ("out.wav"), "--set", "mix=0" };
        };
    };

    auto fifoAt = [] (const Scratch& s, const char* name) { EXPECT_EQ (mkfifo (s.path (name).toRawUTF8(), 0600), 0); };
    auto withFiles = [plainInput] (std::function<void (const Scratch&)> make, std::function<juce::StringArray (const Scratch&)> args) {
        return [plainInput, make, args] (const Scratch& s) {
            plainInput (s);
            make (s);
            return args (s);
        };
    };

    const Case cases[] {
        { "a header claiming 4 GB of data", fromInput ({ 3, 2, 32, 49152, 0xfffffff0 }), 0, "truncated", 49152 },
        { "a truncated data chunk", fromInput ({ 1, 2, 16, 1000, 3000 * 4 }), 0, "claims 3000 frames, the file holds 1000", 1000 },
        { "64-bit float", fromInput ({ 3, 2, 64, 1000 }), 0, "", 1000 },
        { "24-bit extensible", fromInput ({ 1, 2, 24, 1000, -1, true }), 0, "", 1000 },
        { "six channels", fromInput ({ 1, 6, 16, 1000 }), 0, "has 6 channels; rendering the first two", 1000 },
        { "a value out of range", render ({ "--set", "grask=5" }), 0, "grask=5 is outside 0..1; using 1", 1000 },
        { "a tempo out of range", render ({ "--tempo", "5000" }), 0, "tempo 5000", 1000 },
        { "an existing regular file", toOutput ([] (const Scratch& s) { s.file ("out.wav").replaceWithText ("old"); }), 0, "", 1000 },
        { "a link to a regular file", toOutput ([] (const Scratch& s) {
              s.file ("target.wav").replaceWithText ("old");
              s.file ("target.wav").createSymbolicLink (s.file ("out.wav"), false);
          }), 0, "", 1000 },

        { "an empty folder as output", toOutput ([] (const Scratch& s) { s.file ("out.wav").createDirectory(); }), 1, "is a folder" },
        { "a pipe as output", toOutput ([] (const Scratch& s) { mkfifo (s.path ("out.wav").toRawUTF8(), 0600); }), 1, "not a regular file" },
        { "a link to a folder", toOutput ([] (const Scratch& s) {
              s.file ("folder").createDirectory();
              s.file ("folder").createSymbolicLink (s.file ("out.wav"), false);
          }), 1, "symbolic link" },
        { "a dangling link", toOutput ([] (const Scratch& s) { s.file ("none").createSymbolicLink (s.file ("out.wav"), false); }), 1, "symbolic link" },
        { "an output folder that does not exist", [plainInput] (const Scratch& s) {
              plainInput (s);
              return juce::StringArray { s.path ("in.wav"), s.path ("none/out.wav") };
          }, 1, "folder does not exist" },
        { "saving the state into a missing folder", render ({ "--save-state", "/nonexistent-folder/state.xml" }), 1, "folder does not exist" },
        { "a garbage state", withState ([] (const juce::File& f) { f.replaceWithText ("volume=11\nmood=loud\n"); }), 1, "not a usable saved state" },
        { "a state of random bytes", withState (randomBytes), 1, "not a usable saved state" },
        { "an empty state", withState ([] (const juce::File& f) { f.create(); }), 1, "not a usable saved state" },
        { "a folder as state", withState ([] (const juce::File& f) { f.createDirectory(); }), 1, "is a folder" },
        { "a missing state file", render ({ "--state", "/nonexistent-folder/state.xml" }), 1, "state file not found" },
        { "a missing input", [] (const Scratch& s) { return juce::StringArray { s.path ("none.wav"), s.path ("out.wav") }; }, 1, "not found" },
        { "not a WAV file", [] (const Scratch& s) {
              s.file ("in.wav").replaceWithText ("not audio");
              return juce::StringArray { s.path ("in.wav"), s.path ("out.wav") };
          }, 1, "not a WAV file" },
        { "an unknown parameter", render ({ "--set", "gras=1" }), 1, "gras" },
        // Inputs that are not regular files once hung the tool in open().
        { "a FIFO as input", [fifoAt] (const Scratch& s) {
              fifoAt (s, "in.wav");
              return juce::StringArray { s.path ("in.wav"), s.path ("out.wav") };
          }, 1, "input file is not a regular file" },
        { "a FIFO as state", withState ([] (const juce::File& f) { EXPECT_EQ (mkfifo (f.getFullPathName().toRawUTF8(), 0600), 0); }),
          1, "state file is not a regular file" },
        { "a link to a FIFO as state", withFiles ([fifoAt] (const Scratch& s) {
              fifoAt (s, "fifo");
              s.file ("fifo").createSymbolicLink (s.file ("state.xml"), false);
          }, [] (const Scratch& s) { return juce::StringArray { s.path ("in.wav"), s.path ("out.wav"), "--state", s.path ("state.xml") }; }),
          1, "state file is not a regular file" },
        // An output that is one of the render's other files would lose it.
        { "the output on the input", withFiles ([] (const Scratch&) {},
              [] (const Scratch& s) { return juce::StringArray { s.path ("in.wav"), s.path ("in.wav") }; }),
          1, "the output is the input file" },
        { "the output through a link to the input", withFiles ([] (const Scratch& s) { s.file ("in.wav").createSymbolicLink (s.file ("out.wav"), false); },
              [] (const Scratch& s) { return juce::StringArray { s.path ("in.wav"), s.path ("out.wav") }; }),
          1, "the output is the input file" },
        { "the output on the state", withFiles ([] (const Scratch& s) { s.file ("out.wav").replaceWithText ("<Parameters/>"); },
              [] (const Scratch& s) { return juce::StringArray { s.path ("in.wav"), s.path ("out.wav"), "--state", s.path ("out.wav") }; }),
          1, "the output is the state file" },
        { "the saved state on the output", render ({ "--save-state", "OUT" }), 1, "the saved state would overwrite the output" },
        { "the saved state on the input", render ({ "--save-state", "IN" }), 1, "the saved state would overwrite the input file" },
#if ! defined (__SANITIZE_ADDRESS__) && ! defined (__SANITIZE_THREAD__)
        // Under a memory limit the processor's lines do not fit: a message, not an abort. (A
        // sanitizer's runtime reserves more address space than the limit before main.)
        { "a memory limit", render ({}), 1, "not enough memory", refused, renderMemoryLimitKb },
#endif
        { "a value that is no number", render ({ "--set", "grask=loud" }), 2, "loud" },
        { "a block that is no whole number", render ({ "--block", "0" }), 2, "block" },
        { "no output named", [] (const Scratch& s) { return juce::StringArray { s.path ("in.wav") }; }, 2, "usage" },
    };

    for (const auto& c : cases)
    {
        Scratch s;
        auto args = c.prepare (s);
        // "IN" and "OUT" stand for the input's and the output's paths.
        for (auto& arg : args)
            arg = arg == "IN" ? args[0] : arg == "OUT" ? args[1] : arg;
        const auto outPath = args.size() > 1 ? args[1] : s.path ("out.wav");
        const auto kindBefore = kindAt (outPath);
        const bool inputIsFile = kindAt (s.path ("in.wav")) == S_IFREG;
        const auto inputBefore = inputIsFile ? s.file ("in.wav").loadFileAsString() : juce::String();
        const auto run = runTool (args, c.memoryLimitKb);

        EXPECT_EQ (run.exitCode, c.exitCode) << c.name << ": " << run.err;
        EXPECT_TRUE (run.err.contains (c.says)) << c.name << ": " << run.err;
        EXPECT_EQ (kindAt (outPath), kindBefore == 0 && c.framesOut != refused ? S_IFREG : kindBefore) << c.name;
        EXPECT_EQ (s.dir.findChildFiles (juce::File::findFiles, false, "*partial*").size(), 0) << c.name;
        if (inputIsFile)
        {
            EXPECT_EQ (s.file ("in.wav").loadFileAsString(), inputBefore) << c.name;
        }
        if (c.framesOut == refused)
        {
            EXPECT_EQ (juce::StringArray::fromLines (run.err).size(), 1) << c.name << ": " << run.err;
            EXPECT_EQ (run.out, "") << c.name;
            continue;
        }

        // Mono or not, the first two channels of the input come out, as they were.
        const auto out = readWav (juce::File (outPath));
        ASSERT_EQ (out.audio.getNumChannels(), 2) << c.name;
        ASSERT_EQ (out.audio.getNumSamples(), c.framesOut) << c.name;
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < c.framesOut; ++i)
                ASSERT_NEAR (out.audio.getSample (ch, i), toneAt (ch, i), 1e-4) << c.name << " " << ch << " " << i;
    }
}

TEST (RenderTool, helpPrintsTheUsage)
{
    const auto run = runTool ({ "--help" });
    EXPECT_EQ (run.exitCode, 0);
    EXPECT_TRUE (run.out.startsWith ("usage: vorlash-render IN.wav OUT.wav")) << run.out;
    EXPECT_TRUE (run.out.contains ("--save-state FILE")) << run.out;
    EXPECT_EQ (run.err, "");
}

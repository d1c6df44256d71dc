#include <gtest/gtest.h>

#include "engine/io/GuardedXml.h"
#include "engine/io/SetAside.h"
#include "engine/io/StateBase64.h"
#include "engine/processor/BCAP.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr auto hungRead = std::chrono::seconds (10);

juce::File scratchFolder (const juce::String& name)
{
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("vorlash-reading-" + name);
    folder.deleteRecursively();
    folder.createDirectory();
    return folder;
}

std::string repeated (const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

std::string nested (const std::string& tag, int depth, const std::string& inside = {})
{
    return repeated ("<" + tag + ">", depth) + inside + repeated ("</" + tag + ">", depth);
}

std::string padded (const std::string& open, size_t bytes, const std::string& close)
{
    return open + std::string (bytes - open.size() - close.size(), ' ') + close;
}

// The processor state as the wrapper keeps it, base64 and all, and the same text with its
// declared size changed.
std::string stateBase64 (const std::string& xml)
{
    return juce::MemoryBlock (xml.data(), xml.size()).toBase64Encoding().toStdString();
}

std::string withSlashAt (std::string text, size_t index)
{
    text[index] = '/';
    return text;
}

const std::string goodState = "<Parameters patchName=\"Tin\"><PARAM id=\"mix\" value=\"0.25\"/></Parameters>";

// How a case's input reaches the reading path: a file with the text, a file of another type, or
// the text as the wrapper hands it over.
enum class Input
{
    file,
    fifo,
    linkToFifo,
    folder,
    device,
    missing,
    sparseFile, // 75 MB of nothing, made without writing it
    wrapperBase64, // the text is the base64 form the wrapper keeps; decoded, then read as a state
    restoredState // the text goes to the processor's restore; the outcome is what "mix" then holds
};

struct Case
{
    const char* what;
    const XmlFormat& format;
    Input input;
    std::string text;
    XmlProblem expected;
    float mixAfter = 0; // for restoredState: the plain value of "mix" after the restore
};

constexpr float mixBefore = 0.6f;
constexpr off_t sparseBytes = 75 << 20;

// The read runs on its own thread: a read that blocks fails the case instead of the whole run,
// and the FIFO is then opened for writing and closed, which ends the blocked open.
XmlRead readWithin (const juce::File& file, const XmlFormat& format, bool& finished)
{
    auto read = std::async (std::launch::async, [&] { return readXmlFile (file, format); });
    finished = read.wait_for (hungRead) == std::future_status::ready;
    if (! finished)
        if (const int fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK); fd >= 0)
            ::close (fd);
    return read.get();
}

juce::File makeInput (const Case& c, const juce::File& folder)
{
    const auto file = folder.getChildFile ("input");
    const auto path = file.getFullPathName().toStdString();
    const auto fifo = folder.getChildFile ("fifo").getFullPathName().toStdString();
    switch (c.input)
    {
        // JUCE deletes a file it is asked to fill with nothing.
        case Input::file: EXPECT_TRUE (c.text.empty() ? file.create().wasOk() : file.replaceWithData (c.text.data(), c.text.size())); break;
        case Input::fifo: EXPECT_EQ (mkfifo (path.c_str(), 0600), 0); break;
        case Input::linkToFifo: EXPECT_EQ (mkfifo (fifo.c_str(), 0600) + symlink (fifo.c_str(), path.c_str()), 0); break;
        case Input::folder: EXPECT_TRUE (file.createDirectory().wasOk()); break;
        case Input::device: EXPECT_EQ (symlink ("/dev/zero", path.c_str()), 0); break;
        case Input::sparseFile: EXPECT_TRUE (file.create().wasOk() && truncate (path.c_str(), sparseBytes) == 0); break;
        case Input::missing:
        case Input::wrapperBase64:
        case Input::restoredState: break;
    }
    return file;
}

XmlProblem outcomeOfText (const Case& c, float& mix)
{
    if (c.input == Input::restoredState)
    {
        BCAP processor;
        processor.apvts.getParameter ("mix")->setValueNotifyingHost (mixBefore);
        const bool restored = processor.restoreState (c.text.data(), (int) c.text.size());
        mix = processor.apvts.getRawParameterValue ("mix")->load();
        return restored ? XmlProblem::none : readXmlText (c.text.data(), c.text.size(), c.format).problem;
    }
    const auto decoded = decodeStateBase64 (c.text, (size_t) c.format.maxBytes);
    if (! decoded)
        return XmlProblem::notXml;
    return readXmlText (decoded->getData(), decoded->getSize(), c.format).problem;
}

TEST (ReadingPath, everyDamagedInputHasItsDefinedOutcome)
{
    using P = XmlProblem;
    const auto& settings = XmlFormats::appSettings;
    const auto& wrapper = XmlFormats::wrapperSettings;
    const auto& state = XmlFormats::processorState;
    const auto& patch = XmlFormats::patch;
    const std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const Case cases[] {
        // Files that are read: the formats as the program writes them, in any case of the root.
        { "settings as written", settings, Input::file, header + "<QuenmoorSettings navScope=\"1\"/>", P::none },
        { "root in another case", settings, Input::file, "<quenmoorsettings/>", P::none },
        { "wrapper settings three deep", wrapper, Input::file,
          header + "<PROPERTIES><VALUE name=\"audioSetup\"><DEVICESETUP deviceType=\"JACK\"/></VALUE></PROPERTIES>", P::none },
        { "comment, CDATA and a quoted >", patch, Input::file,
          "<Parameters a=\"x > y\"><!-- <?x?> <!DOCTYPE --><![CDATA[<?y?>]]><PARAM id='mix' value='0.1'/></Parameters>", P::none },
        { "nesting at the limit", patch, Input::file, nested ("Parameters", maxXmlDepth), P::none },
        // Nesting: JUCE's reader recursed until the stack overflowed.
        { "one level past the limit", patch, Input::file, nested ("Parameters", maxXmlDepth + 1), P::tooDeep },
        { "200 000 nested elements in the wrapper settings", wrapper, Input::file, nested ("a", 200000), P::tooDeep },
        { "200 000 nested elements in the settings", settings, Input::file, nested ("QuenmoorSettings", 200000), P::tooLarge },
        { "5 000 nested elements in the settings", settings, Input::file, nested ("a", 5000), P::tooDeep },
        { "28 000 open tags in a patch", patch, Input::file, repeated ("<a>", 28000), P::tooDeep },
        { "deep self-closing run", state, Input::file, nested ("Parameters", 100, "<PARAM/>"), P::tooDeep },
        // Processing instructions inside an element: JUCE's reader looped for ever.
        { "instruction in the settings", settings, Input::file, "<QuenmoorSettings themeMode=\"1\"><?x?>y</QuenmoorSettings>", P::declaration },
        { "instruction in the wrapper settings", wrapper, Input::file, "<PROPERTIES><?x?>y</PROPERTIES>", P::declaration },
        { "instruction before the root", patch, Input::file, "<?x?><Parameters/>", P::declaration },
        // A document type: JUCE opened the file it names and expanded its entities.
        { "external entity", settings, Input::file,
          "<!DOCTYPE QuenmoorSettings SYSTEM \"/etc/passwd\"><QuenmoorSettings themeMode=\"&x;\"/>", P::declaration },
        { "internal entities", state, Input::file,
          "<!DOCTYPE Parameters [<!ENTITY a \"aaaa\">]><Parameters patchName=\"&a;\"/>", P::declaration },
        // Files that are not regular files: opening a FIFO blocked for good.
        { "a FIFO", settings, Input::fifo, {}, P::notRegularFile },
        { "a link to a FIFO", wrapper, Input::linkToFifo, {}, P::notRegularFile },
        { "a link to a device", patch, Input::device, {}, P::notRegularFile },
        { "a folder", settings, Input::folder, {}, P::folder },
        { "nothing there", settings, Input::missing, {}, P::missing },
        // Sizes: each format has its cap.
        { "settings one byte over", settings, Input::file, padded ("<QuenmoorSettings>", (size_t) settings.maxBytes + 1, "</QuenmoorSettings>"), P::tooLarge },
        { "settings at the cap", settings, Input::file, padded ("<QuenmoorSettings>", (size_t) settings.maxBytes, "</QuenmoorSettings>"), P::none },
        { "a 75 MB patch", patch, Input::sparseFile, {}, P::tooLarge },
        // Wrong roots and text that is not XML.
        { "foreign root", settings, Input::file, "<OtherSettings navScope=\"1\"/>", P::wrongRoot },
        { "a patch as settings", settings, Input::file, "<Parameters/>", P::wrongRoot },
        { "not XML", patch, Input::file, "QuenmoorSettings navScope=1", P::notXml },
        { "an unfinished tag", patch, Input::file, "<Parameters><PARAM id=\"mix\" value=\"0.1\"", P::notXml },
        { "not UTF-8", state, Input::file, "<Parameters patchName=\"\xc0\xaf\"/>", P::notUtf8 },
        { "empty", settings, Input::file, {}, P::notXml },
        // The state as the wrapper keeps it: a declared size that does not match the text is
        // refused before anything is allocated.
        { "state in base64", state, Input::wrapperBase64, stateBase64 (goodState), P::none },
        { "negative size", state, Input::wrapperBase64, "-1.ABCDEFG", P::notXml },
        { "size larger than the text", state, Input::wrapperBase64, std::string ("100").append (stateBase64 (goodState)), P::notXml },
        { "text longer than the size", state, Input::wrapperBase64, stateBase64 (goodState) + "ABCD", P::notXml },
        { "size past the cap", state, Input::wrapperBase64, "4000000000.ABCD", P::notXml },
        { "a sign on the size", state, Input::wrapperBase64, std::string ("+").append (stateBase64 (goodState)), P::notXml },
        { "a character outside the alphabet", state, Input::wrapperBase64, withSlashAt (stateBase64 (goodState), 5), P::notXml },
        { "no dot", state, Input::wrapperBase64, "12", P::notXml },
        { "a deep state in base64", state, Input::wrapperBase64, stateBase64 (nested ("Parameters", 20000)), P::tooDeep },
        // Values that are not finite numbers: the state is taken, the parameter keeps its value.
        { "mix is nan", state, Input::restoredState, "<Parameters><PARAM id=\"mix\" value=\"nan\"/></Parameters>", P::none, mixBefore },
        { "mix is -inf", state, Input::restoredState, "<Parameters><PARAM id=\"mix\" value=\"-inf\"/></Parameters>", P::none, mixBefore },
        { "mix is 1e400", state, Input::restoredState, "<Parameters><PARAM id=\"mix\" value=\"1e400\"/></Parameters>", P::none, mixBefore },
        { "mix is 0.25", state, Input::restoredState, "<Parameters><PARAM id=\"mix\" value=\"0.25\"/></Parameters>", P::none, 0.25f },
        { "a deep state restored", state, Input::restoredState, nested ("Parameters", 20000), P::tooDeep, mixBefore },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        if (c.input == Input::wrapperBase64 || c.input == Input::restoredState)
        {
            float mix = 0;
            EXPECT_EQ (outcomeOfText (c, mix), c.expected);
            if (c.input == Input::restoredState)
            {
                EXPECT_FLOAT_EQ (mix, c.mixAfter);
            }
            continue;
        }

        const auto folder = scratchFolder ("table");
        const auto file = makeInput (c, folder);
        bool finished = false;
        const auto read = readWithin (file, c.format, finished);
        EXPECT_TRUE (finished) << "the read blocked";
        EXPECT_EQ (read.problem, c.expected) << read.reason;
        EXPECT_EQ (read.root != nullptr, c.expected == P::none);
        EXPECT_EQ (read.reason.isEmpty(), c.expected == P::none);
        if (c.input == Input::file)
        {
            EXPECT_EQ (readXmlText (c.text.data(), c.text.size(), c.format).problem, c.expected) << "as text";
            juce::MemoryBlock after;
            file.loadFileAsData (after);
            // as bytes in a string: comparing two empty MemoryBlocks hands memcmp a null pointer
            EXPECT_EQ (std::string (static_cast<const char*> (after.getData()), after.getSize()), c.text)
                << "reading changed the file";
        }
        folder.deleteRecursively();
    }
}

TEST (ReadingPath, aStateKeepsAShortenedPatchName)
{
    const auto text = std::string ("<Parameters patchName=\"").append (100000, 'n').append ("\"/>");
    BCAP processor;
    ASSERT_TRUE (processor.restoreState (text.data(), (int) text.size()));
    EXPECT_EQ (processor.patchName, juce::String::repeatedString ("n", maxShownTextLength));
}

TEST (ReadingPath, anUnusableFileIsSetAsideAndNeverReplaced)
{
    const auto folder = scratchFolder ("aside");
    const auto file = folder.getChildFile ("Vorlash.qmset");
    const juce::String damaged = "<QuenmoorSettings><?x?>y</QuenmoorSettings>";

    // A dangling link already under the first aside name is left alone, and so is its name.
    ASSERT_EQ (symlink ("nowhere", (file.getFullPathName() + setAsideSuffix).toRawUTF8()), 0);
    for (const auto* aside : { ".damaged-2", ".damaged-3" })
    {
        ASSERT_TRUE (file.replaceWithText (damaged));
        EXPECT_EQ (readXmlFileOrSetAside (file, XmlFormats::appSettings).problem, XmlProblem::declaration);
        EXPECT_FALSE (file.exists());
        EXPECT_EQ (file.getSiblingFile (file.getFileName() + aside).loadFileAsString(), damaged);
    }
    EXPECT_TRUE (file.getSiblingFile (file.getFileName() + setAsideSuffix).isSymbolicLink());

    // A link to a FIFO: the link moves aside, the FIFO stays where it is.
    const auto fifo = folder.getChildFile ("fifo");
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_EQ (symlink (fifo.getFullPathName().toRawUTF8(), file.getFullPathName().toRawUTF8()), 0);
    EXPECT_EQ (readXmlFileOrSetAside (file, XmlFormats::appSettings).problem, XmlProblem::notRegularFile);
    EXPECT_TRUE (file.getSiblingFile (file.getFileName() + ".damaged-4").isSymbolicLink());
    struct stat info {};
    EXPECT_TRUE (stat (fifo.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode));

    // A folder where the file should be, and no file at all, stay as they are.
    ASSERT_TRUE (file.createDirectory());
    EXPECT_EQ (readXmlFileOrSetAside (file, XmlFormats::appSettings).problem, XmlProblem::folder);
    EXPECT_TRUE (file.isDirectory());
    ASSERT_TRUE (file.deleteRecursively());
    EXPECT_EQ (readXmlFileOrSetAside (file, XmlFormats::appSettings).problem, XmlProblem::missing);
    EXPECT_FALSE (file.getSiblingFile (file.getFileName() + ".damaged-5").exists());
    folder.deleteRecursively();
}
} // namespace

#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <memory>

// The one way the program reads XML that comes from outside, from disk or from the wrapper:
// settings, JUCE's properties file, the processor state and patches. JUCE's reader trusts its
// input: it recurses once per nested element until the stack overflows, loops for ever on a
// processing instruction inside an element, opens the files a document type names and expands
// its entities without bound. So the text is checked before JUCE's reader sees it.

// What one kind of file may be: its root element (matched ignoring letter case), its size and
// what the messages call it.
struct XmlFormat
{
    const char* rootTag;
    juce::int64 maxBytes;
    const char* noun;
};

namespace XmlFormats
{
// Each holds a few kilobytes; the caps leave room for hand-edited files, not for floods.
inline constexpr XmlFormat processorState { "Parameters", 1 << 20, "saved state" };
inline constexpr XmlFormat patch { "Parameters", 1 << 20, "patch" };
inline constexpr XmlFormat appSettings { "QuenmoorSettings", 64 << 10, "settings file" };
// JUCE's properties file also holds the processor state, in base64.
inline constexpr XmlFormat wrapperSettings { "PROPERTIES", 8 << 20, "settings file" };
} // namespace XmlFormats

// The formats nest three elements deep; JUCE's reader takes a few hundred bytes of stack per level.
inline constexpr int maxXmlDepth = 64;

// The longest text kept of an attribute the window shows (the patch name).
inline constexpr int maxShownTextLength = 256;

enum class XmlProblem
{
    none,
    missing,
    folder,
    notRegularFile,
    tooLarge,
    unreadable,
    notUtf8,
    declaration, // a processing instruction or a document type
    tooDeep,
    notXml,
    wrongRoot
};

struct XmlRead
{
    std::unique_ptr<juce::XmlElement> root; // set when problem is none
    XmlProblem problem = XmlProblem::none;
    juce::String reason; // what is wrong, as the end of a sentence: "is not readable XML"

    explicit operator bool() const noexcept { return root != nullptr; }
};

// The text's root element, when the bytes (up to a first NUL, which some hosts keep) are UTF-8,
// fit the format's size, hold nothing but elements, attributes, text, comments and CDATA after an
// optional XML declaration, nest at most maxXmlDepth deep, parse, and have the format's root.
XmlRead readXmlText (const void* bytes, size_t size, const XmlFormat&);

// The same for a file, which is opened only when it is a regular file within the size.
XmlRead readXmlFile (const juce::File&, const XmlFormat&);

// As readXmlFile; a file that is there but cannot be used (anything but missing or a folder) is
// first renamed aside (setAside), so that the next save does not replace it.
XmlRead readXmlFileOrSetAside (const juce::File&, const XmlFormat&);

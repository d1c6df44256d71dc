/*
 * Reads outside XML in stages, each able to stop with an XmlProblem and a reason. The stages are
 * size and presence of bytes, UTF-8 up to the first NUL, a MarkupScan pass that refuses
 * declarations other than the leading XML declaration and counts nesting, JUCE's parser, and a
 * root-tag check ignoring case. Files first go through RegularFile, whose status maps onto the
 * same problems, and readXmlFileOrSetAside renames an unusable existing file away. Only a read
 * that passes every stage holds a root element.
 */
#include "engine/io/GuardedXml.h"

#include "engine/io/RegularFile.h"
#include "engine/io/SetAside.h"
#include "engine/processor/Utf8Validation.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace
{
constexpr std::string_view byteOrderMark { "\xef\xbb\xbf" };
constexpr std::string_view declarationStart { "<?xml" };
constexpr std::string_view commentStart { "<!--" }, commentEnd { "-->" };
constexpr std::string_view cdataStart { "<![CDATA[" }, cdataEnd { "]]>" };
constexpr std::string_view endTagStart { "</" };

// Walks the markup as JUCE's reader would meet it, without building anything: the nesting of
// start and end tags, quoted attribute values, comments and CDATA skipped whole. Anything else
// that opens with "<?" or "<!" is refused. It counts an element wherever JUCE could see one, so
// JUCE never nests deeper than it counted.
class MarkupScan
{
public:
    explicit MarkupScan (std::string_view textToScan) : text (textToScan) {}

    XmlProblem run()
    {
        skipPrologue();
        int depth = 0;
        // Each branch below moves at past what it consumed; text between tags is skipped by
        // finding the next '<'.
        while ((at = text.find ('<', at)) != std::string_view::npos)
        {
            const auto rest = text.substr (at);
            if (rest.starts_with (commentStart))
            {
                if (! skipPast (commentStart.size(), commentEnd))
                    return XmlProblem::notXml;
            }
            else if (rest.starts_with (cdataStart))
            {
                if (! skipPast (cdataStart.size(), cdataEnd))
                    return XmlProblem::notXml;
            }
            else if (rest.starts_with ("<?") || rest.starts_with ("<!"))
                return XmlProblem::declaration;
            else if (rest.starts_with (endTagStart))
            {
                // Depth never goes below zero, so stray end tags such as "</a></a>" cannot buy
                // extra start tags before the limit is reached.
                depth = std::max (0, depth - 1);
                if (! skipPast (endTagStart.size(), ">"))
                    return XmlProblem::notXml;
            }
            else
            {
                const auto end = endOfStartTag();
                if (end == std::string_view::npos)
                    return XmlProblem::notXml;
                // A start tag ending "/>" adds no depth, so "<a><b/></a>" peaks at 1; names are
                // not matched, and the 65th open element is refused.
                if (text[end - 1] != '/' && ++depth > maxXmlDepth)
                    return XmlProblem::tooDeep;
                at = end + 1;
            }
        }
        return XmlProblem::none;
    }

private:
    static bool isSpace (char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    // The byte-order mark, leading white space and the XML declaration: the only "<?" allowed.
    void skipPrologue()
    {
        if (text.starts_with (byteOrderMark))
            at = byteOrderMark.size();
        while (at < text.size() && isSpace (text[at]))
            ++at;
        const auto rest = text.substr (at);
        // Only "<?xml" followed by white space or '?' is the declaration; "<?xml-stylesheet" is
        // left for the loop, which refuses it, as it does an unterminated declaration.
        if (rest.starts_with (declarationStart) && rest.size() > declarationStart.size()
            && (isSpace (rest[declarationStart.size()]) || rest[declarationStart.size()] == '?'))
            skipPast (declarationStart.size(), "?>");
    }

    // Moves past the first `end` after the opening `opening` bytes long at `at`.
    bool skipPast (size_t opening, std::string_view end)
    {
        // The search starts after the opener, so in "<!-->" the opener's own dashes cannot close
        // the comment.
        const auto found = text.find (end, at + opening);
        if (found == std::string_view::npos)
            return false;
        at = found + end.size();
        return true;
    }

    // The '>' that ends the start tag at `at`, past quoted values.
    size_t endOfStartTag() const
    {
        char quote = 0;
        for (auto i = at + 1; i < text.size(); ++i)
        {
            const char c = text[i];
            // Inside a quoted value only the same quote character closes it, so a '>' in "a>b" or
            // 'say "x"' does not end the tag.
            if (quote != 0)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                return i;
        }
        // An unterminated start tag, which the caller reports as not XML.
        return std::string_view::npos;
    }

    std::string_view text;
    size_t at = 0;
};

// A failure carries no root, so the result tests false.
XmlRead failed (XmlProblem problem, juce::String reason) { return { nullptr, problem, std::move (reason) }; }

XmlProblem problemOf (RegularFile::Status status)
{
    switch (status)
    {
        case RegularFile::Status::ok: return XmlProblem::none;
        case RegularFile::Status::missing: return XmlProblem::missing;
        case RegularFile::Status::folder: return XmlProblem::folder;
        case RegularFile::Status::notRegular: return XmlProblem::notRegularFile;
        case RegularFile::Status::tooLarge: return XmlProblem::tooLarge;
        case RegularFile::Status::unreadable: return XmlProblem::unreadable;
    }
    // Reached only for a status outside the listed values.
    return XmlProblem::unreadable;
}

juce::String tooLargeFor (const XmlFormat& format) { return juce::String ("is larger than a ") + format.noun + " can be"; }
} // namespace

XmlRead readXmlText (const void* data, size_t size, const XmlFormat& format)
{
    if (data == nullptr || size == 0)
        return failed (XmlProblem::notXml, "is empty");
    // The size is checked before the UTF-8 and markup scans, so oversized input is never walked.
    if (size > (size_t) format.maxBytes)
        return failed (XmlProblem::tooLarge, tooLargeFor (format));

    const auto* bytes = static_cast<const char*> (data);
    // Everything from the first NUL on is ignored, by the scans and the parser alike.
    const auto length = static_cast<size_t> (std::find (bytes, bytes + size, '\0') - bytes);
    if (! isWellFormedUtf8 (bytes, length))
        return failed (XmlProblem::notUtf8, "is not UTF-8 text");

    if (const auto scanned = MarkupScan ({ bytes, length }).run(); scanned == XmlProblem::declaration)
        return failed (scanned, "holds a processing instruction or a document type, which are not read");
    else if (scanned == XmlProblem::tooDeep)
        return failed (scanned, "nests its elements more than " + juce::String (maxXmlDepth) + " deep");
    else if (scanned != XmlProblem::none)
        return failed (scanned, "is not readable XML");

    // JUCE parses exactly the prefix that was validated and scanned.
    auto root = juce::parseXML (juce::String::fromUTF8 (bytes, static_cast<int> (length)));
    if (root == nullptr)
        return failed (XmlProblem::notXml, "is not readable XML");
    // Any case of the root's name is taken; JUCE's hasTagName would assert on another case.
    if (! root->getTagName().equalsIgnoreCase (format.rootTag))
        return failed (XmlProblem::wrongRoot, juce::String ("is not a ") + format.noun + ": its root element is "
                                                  + root->getTagName().substring (0, maxShownTextLength).quoted());
    return { std::move (root), XmlProblem::none, {} };
}

XmlRead readXmlFile (const juce::File& file, const XmlFormat& format)
{
    const auto read = RegularFile::readAll (file, format.maxBytes);
    // A file that is too large gets the format's own message rather than RegularFile's
    // description.
    if (read.status == RegularFile::Status::tooLarge)
        return failed (XmlProblem::tooLarge, tooLargeFor (format));
    if (read.status != RegularFile::Status::ok)
        return failed (problemOf (read.status), RegularFile::describe (read.status));
    return readXmlText (read.bytes.getData(), read.bytes.getSize(), format);
}

XmlRead readXmlFileOrSetAside (const juce::File& file, const XmlFormat& format)
{
    auto read = readXmlFile (file, format);
    // A missing file or a folder is not renamed: there is no unusable file there to keep from the
    // next save.
    if (! read && read.problem != XmlProblem::missing && read.problem != XmlProblem::folder)
        setAside (file);
    return read;
}

#pragma once

#include <juce_core/juce_core.h>

// Where a file named from outside (on the command line, the settings file) may be written: a new
// path in an existing folder, or an existing regular file, reached through symbolic links, which
// stay links. Folders, devices, pipes and links to anything else are refused with a reason.
struct OutputTarget
{
    juce::File file;   // the file to create or replace
    juce::String error; // empty when the path may be written
};

OutputTarget resolveOutputTarget (const juce::File& requested);

// True when both names lead to one file: the same file on disk when both exist (through links
// and hard links), else the same path once links in their folders are resolved.
bool isSameFile (const juce::File& a, const juce::File& b);

// A file written beside its target and renamed over it only when complete, so that a
// failure leaves the target as it was.
class ReplacingFile
{
public:
    explicit ReplacingFile (const juce::File& target);
    ~ReplacingFile();

    juce::FileOutputStream* stream() const noexcept { return out.get(); }
    // Flushes, closes and renames the written file over the target.
    bool commit();

private:
    juce::File target, temporary;
    unsigned finalMode = 0; // a replaced file's permissions carry over
    std::unique_ptr<juce::FileOutputStream> out;
};

// Writes the element as JUCE's writer formats it, through ReplacingFile, to what
// resolveOutputTarget finds for the file. True when written.
bool replaceWithXml (const juce::File&, const juce::XmlElement&);

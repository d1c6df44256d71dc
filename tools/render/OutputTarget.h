#pragma once

#include <juce_core/juce_core.h>
#include <sys/types.h>

// Where a file given on the command line may be written: a new path in an existing folder, or
// an existing regular file, reached through symbolic links. Folders, devices, pipes and links
// to anything else are refused with a reason.
struct OutputTarget
{
    juce::File file;   // the file to create or replace
    juce::String error; // empty when the path may be written
};

OutputTarget resolveOutputTarget (const juce::File& requested);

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
    mode_t finalMode = 0; // a replaced file's mode carries over
    std::unique_ptr<juce::FileOutputStream> out;
};

#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Opening a file named from outside (a settings file, a patch, a path on the command line) only
// when it is a regular file: a FIFO, a device or a socket under that name would block the caller
// in open() or feed it without end. Links are followed to what they name.
namespace RegularFile
{
enum class Status
{
    ok,
    missing,
    folder,
    notRegular, // a FIFO, device, socket or link to one
    tooLarge,
    unreadable
};

struct Opened
{
    Status status = Status::missing;
    std::unique_ptr<juce::InputStream> stream; // set when status is ok
};

// The file's type as it is now, without opening it.
Status statusOf (const juce::File&);

// A stream over the file when it is a regular file of at most maxBytes. The type is checked
// before the open and again on what was opened, so a file swapped in between is refused too.
Opened open (const juce::File&, juce::int64 maxBytes);

struct Read
{
    Status status = Status::missing;
    juce::MemoryBlock bytes; // the whole file when status is ok
};

// The whole file, opened as open() does; a file that grows past maxBytes while it is read is
// too large as well.
Read readAll (const juce::File&, juce::int64 maxBytes);

// What a status says of the file, as the end of a sentence: "is not a regular file".
juce::String describe (Status);
} // namespace RegularFile

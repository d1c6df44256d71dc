/*
 * Opens files only when they are regular files of bounded size, and reports why any other file is
 * refused. On Windows, JUCE's own checks and FileInputStream do the work. Elsewhere, stat follows
 * links to classify the target, the file is opened without blocking, and it is classified again
 * with fstat on the descriptor. The result is served by a stream that reads with pread. readAll
 * goes through open, and statusOf classifies a file without opening it.
 */
#include "engine/io/RegularFile.h"

#ifndef JUCE_WINDOWS
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace RegularFile
{
namespace
{
#ifdef JUCE_WINDOWS
// Windows has no FIFO or device under a file's path: JUCE's own checks and stream serve.
Status typeOf (const juce::File& file)
{
    if (file.isDirectory())
        return Status::folder;
    return file.existsAsFile() ? Status::ok : Status::missing;
}

Opened openChecked (const juce::File& file, juce::int64 maxBytes)
{
    if (const auto type = typeOf (file); type != Status::ok)
        return { type, nullptr };
    auto stream = std::make_unique<juce::FileInputStream> (file);
    if (stream->failedToOpen())
        return { Status::unreadable, nullptr };
    if (stream->getTotalLength() > maxBytes)
        return { Status::tooLarge, nullptr };
    return { Status::ok, std::move (stream) };
}
#else
Status typeOf (const struct stat& info)
{
    if (S_ISDIR (info.st_mode))
        return Status::folder;
    return S_ISREG (info.st_mode) ? Status::ok : Status::notRegular;
}

Status examine (const char* path, struct stat& info)
{
    // stat follows links, so a dangling link counts as missing, and ENOTDIR makes a path through a
    // non-folder missing too; any other failure is unreadable.
    if (stat (path, &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Status::missing : Status::unreadable;
    return typeOf (info);
}

Status typeOf (const juce::File& file)
{
    struct stat info {};
    return examine (file.getFullPathName().toRawUTF8(), info);
}

// Reads at an offset of its own, so that nothing else moves it; the length is the file's at
// the open.
class DescriptorStream : public juce::InputStream
{
public:
    // The stream owns the descriptor from here on, and the destructor closes it.
    DescriptorStream (int descriptor, juce::int64 size) : fd (descriptor), length (size) {}
    ~DescriptorStream() override { ::close (fd); }

    juce::int64 getTotalLength() override { return length; }
    bool isExhausted() override { return position >= length; }
    juce::int64 getPosition() override { return position; }

    bool setPosition (juce::int64 newPosition) override
    {
        // A position outside 0..length is clamped rather than refused, so a seek always reports
        // success.
        position = juce::jlimit<juce::int64> (0, length, newPosition);
        return true;
    }

    int read (void* destination, int maxBytesToRead) override
    {
        // Asks for no more than is left before the length fixed at the open: at position 90 of
        // 100, a request for 64 bytes reads 10.
        const auto wanted = (size_t) juce::jlimit<juce::int64> (0, length - position, maxBytesToRead);
        size_t done = 0;
        while (done < wanted)
        {
            const auto got = ::pread (fd, static_cast<char*> (destination) + done, wanted - done, (off_t) (position + (juce::int64) done));
            // An interrupted read is retried; an error or the end of the file ends the loop with a
            // short count.
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += (size_t) got;
        }
        position += (juce::int64) done;
        return (int) done;
    }

private:
    const int fd;
    const juce::int64 length;
    juce::int64 position = 0;
};

Opened openChecked (const juce::File& file, juce::int64 maxBytes)
{
    struct stat info {};
    const auto path = file.getFullPathName();
    if (const auto type = examine (path.toRawUTF8(), info); type != Status::ok)
        return { type, nullptr };
    // Checking the size from stat refuses a large file before any open takes place.
    if (info.st_size > maxBytes)
        return { Status::tooLarge, nullptr };

    // Without waiting for a writer: what was opened may have been swapped for a FIFO since.
    const int fd = ::open (path.toRawUTF8(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return { errno == ENOENT ? Status::missing : Status::unreadable, nullptr };
    // The descriptor is examined again, since the path may now lead to another file, and its size
    // is checked again as well.
    auto status = fstat (fd, &info) != 0 ? Status::unreadable : typeOf (info);
    if (status == Status::ok && info.st_size > maxBytes)
        status = Status::tooLarge;
    // On refusal the descriptor is closed here, because no stream takes it over.
    if (status != Status::ok)
    {
        ::close (fd);
        return { status, nullptr };
    }
    return { Status::ok, std::make_unique<DescriptorStream> (fd, (juce::int64) info.st_size) };
}
#endif
} // namespace

Status statusOf (const juce::File& file)
{
    return typeOf (file);
}

Opened open (const juce::File& file, juce::int64 maxBytes)
{
    return openChecked (file, maxBytes);
}

Read readAll (const juce::File& file, juce::int64 maxBytes)
{
    auto opened = open (file, maxBytes);
    if (opened.status != Status::ok)
        return { opened.status, {} };

    Read read { Status::ok, {} };
    const auto size = (size_t) opened.stream->getTotalLength();
    read.bytes.setSize (size);
    // An empty file skips the read; a read shorter than the size recorded at the open counts as
    // unreadable.
    if (size > 0 && opened.stream->read (read.bytes.getData(), (int) size) != (int) size)
        return { Status::unreadable, {} };
    return read;
}

juce::String describe (Status status)
{
    switch (status)
    {
        case Status::ok: return "can be read";
        case Status::missing: return "does not exist";
        case Status::folder: return "is a folder";
        case Status::notRegular: return "is not a regular file";
        case Status::tooLarge: return "is too large";
        case Status::unreadable: return "cannot be read";
    }
    // Only a value outside the enumeration reaches this line, and it gives an empty string.
    return {};
}
} // namespace RegularFile

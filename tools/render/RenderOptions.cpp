/*
 * Turns the render tool's arguments into RenderOptions. Arguments that do not start with "--" are
 * collected as the two file names, and each option takes the next argument as its value. The first
 * problem ends the parse with a one-line message, and --help returns the help text at once, before
 * any later argument is checked. Numbers go through parseNumber, and relative paths are resolved
 * against the current working directory at parse time.
 */
#include "render/RenderOptions.h"

#include <cmath>
#include <cstdlib>

namespace
{
const juce::String usage = "usage: vorlash-render IN.wav OUT.wav [--state FILE] [--set ID=VALUE]... "
                           "[--block N] [--tempo BPM] [--save-state FILE]";

// Every failure carries no options and helpAsked false, so the caller can tell a wrong command
// line from a request for help.
ParsedRenderOptions failure (const juce::String& message) { return { std::nullopt, message, false }; }
} // namespace

std::optional<double> parseNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto* start = trimmed.toRawUTF8();
    char* end = nullptr;
    // strtod must consume the whole trimmed text: "12abc" stops at 'a' and is turned down, and
    // "inf" or "nan" parse but fail the isfinite check.
    const double value = std::strtod (start, &end);
    if (end == start || *end != '\0' || ! std::isfinite (value))
        return std::nullopt;
    return value;
}

ParsedRenderOptions parseRenderOptions (const juce::StringArray& args)
{
    RenderOptions o;
    juce::StringArray files;

    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];
        if (! arg.startsWith ("--"))
        {
            files.add (arg);
            continue;
        }
        if (arg == "--help")
            return { std::nullopt, renderHelp(), true };
        // An option given as the last argument has no value. The check comes before ++i, so args
        // is never read past its end.
        if (i + 1 >= args.size())
            return failure ("missing value after " + arg);
        const auto value = args[++i];

        if (arg == "--state")
            o.state = juce::File::getCurrentWorkingDirectory().getChildFile (value);
        else if (arg == "--save-state")
            o.saveState = juce::File::getCurrentWorkingDirectory().getChildFile (value);
        else if (arg == "--set")
        {
            // Both halves are taken before the shape check. With no "=", fromFirstOccurrenceOf
            // gives an empty text, but the shape error is reported first. For example, "gain=0.5"
            // gives id "gain" and 0.5, while "=3" fails on its empty id.
            const auto id = value.upToFirstOccurrenceOf ("=", false, false).trim();
            const auto number = parseNumber (value.fromFirstOccurrenceOf ("=", false, false));
            if (! value.contains ("=") || id.isEmpty())
                return failure ("--set needs ID=VALUE, got: " + value);
            if (! number)
                return failure ("value is not a number: " + value);
            // Repeats are appended, not merged, so sets keeps every pair in command-line order.
            o.sets.emplace_back (id, static_cast<float> (*number));
        }
        else if (arg == "--block")
        {
            const auto n = parseNumber (value);
            // 1 << 20 is 1048576. The floor test turns down 2.5 but accepts "512.0" or "5.12e2",
            // since only the parsed value counts.
            if (! n || *n < 1.0 || *n != std::floor (*n) || *n > 1 << 20)
                return failure ("block size is not a whole number from 1 to 1048576: " + value);
            o.blockSize = static_cast<int> (*n);
        }
        else if (arg == "--tempo")
        {
            const auto bpm = parseNumber (value);
            if (! bpm)
                return failure ("tempo is not a number: " + value);
            o.tempo = *bpm;
        }
        else
            return failure ("unknown option: " + arg);
    }

    // Exactly two file names are needed; with more or fewer, the usage line is the message.
    if (files.size() != 2)
        return failure (usage);
    o.input = juce::File::getCurrentWorkingDirectory().getChildFile (files[0]);
    o.output = juce::File::getCurrentWorkingDirectory().getChildFile (files[1]);
    return { o, {}, false };
}

juce::String renderHelp()
{
    return usage + "\n\n"
           "Renders IN.wav (PCM or float, any channel count) through the processor and writes\n"
           "OUT.wav as 32-bit float stereo at the input's rate. A mono input feeds both\n"
           "channels; channels past the second are dropped. OUT may be a new file or an\n"
           "existing regular file; it is replaced only once the render is complete.\n\n"
           "  --state FILE       start from a saved state\n"
           "  --set ID=VALUE     set a parameter, in its own units (repeatable)\n"
           "  --block N          frames per processing block (default 512)\n"
           "  --tempo BPM        the host tempo (default 120)\n"
           "  --save-state FILE  save the state after the render\n"
           "  --help             print this text\n\n"
           "Values outside a parameter's range are clamped, with a notice on standard error.\n"
           "Exit status: 0 done, 1 the render failed, 2 the command line is wrong.";
}

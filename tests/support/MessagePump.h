#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <thread>

namespace juce
{
// JUCE's own step of the message loop (the tests run on the message thread, without a modal loop).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// A deadline for waits on something that will happen: generous for a loaded machine or a
// sanitizer build, and costless otherwise, since a wait ends as soon as its condition holds.
inline constexpr int patientDeadlineMs = 60000;

// Delivers posted messages until done() holds or the deadline passes; returns done().
inline bool pumpMessagesUntil (const std::function<bool()>& done, int deadlineMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) deadlineMs;
    while (! done() && juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
    return done();
}

#pragma once

// How the program meets an unusable start and a terminal's signals.
namespace StartupGuards
{
// Before JUCE starts: ends with a message and an error status when there is no display to open
// the window on.
void requireDisplay();

// Once JUCE's message loop exists (it takes Ctrl+C for a quit that saves nothing): Ctrl+C and
// SIGTERM quit as the window's close does, saving the state. Runs its set-up once.
void quitOnSignalsAsTheCloseDoes();
} // namespace StartupGuards

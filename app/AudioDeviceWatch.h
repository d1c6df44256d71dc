#pragma once

// Watches the wrapper's audio device: when it goes away (the JACK server stopped), the window's
// title says so and the device is opened again, once a second, until it is back.
namespace AudioDeviceWatch
{
// Starts the watch on the message thread; JUCE ends it at shut-down. Runs its set-up once.
void start();
} // namespace AudioDeviceWatch

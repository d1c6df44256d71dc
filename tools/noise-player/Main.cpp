// vorlash-noise-player: a JACK client that plays pink noise on its two outputs until it is
// stopped, so that a measurement of the running application has a signal flowing through the
// processor. The caller connects its ports ("vorlash-noise:out_1", "vorlash-noise:out_2").
// With --listen it also has two inputs ("vorlash-noise:in_1", "vorlash-noise:in_2") and prints
// the RMS of everything they received, both channels together, once every tenth of a second
// ("rms 0.012345" lines on standard output), for a test to tell sound from silence.
// Usage: vorlash-noise-player [--listen]   (JACK_DEFAULT_SERVER picks the server; SIGINT or SIGTERM ends it)

#include "tests/support/Signals.h"

#include <jack/jack.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <thread>

namespace
{
constexpr int loopSeconds = 10;
constexpr int loopRate = 48000;
constexpr int channels = 2;
constexpr auto pollInterval = std::chrono::milliseconds (100);
constexpr auto listenPollInterval = std::chrono::milliseconds (10);
constexpr double listenWindowSeconds = 0.1;

std::atomic<bool> stopRequested { false };

void requestStop (int) { stopRequested = true; }

// What the inputs heard: the process callback sums a window, then hands its RMS over.
struct Listener
{
    jack_port_t* ports[channels] {};
    jack_nframes_t windowFrames = 0, framesSummed = 0;
    double squares = 0.0;
    std::atomic<float> lastRms { 0.0f };
    std::atomic<unsigned> windows { 0 };
};

struct Player
{
    juce::AudioBuffer<float> loop = pinkNoise (loopSeconds * loopRate);
    jack_port_t* ports[channels] {};
    int position = 0;
    Listener* listener = nullptr;
};

void listen (Listener& l, jack_nframes_t frames)
{
    for (int ch = 0; ch < channels; ++ch)
    {
        const auto* in = static_cast<const float*> (jack_port_get_buffer (l.ports[ch], frames));
        for (jack_nframes_t i = 0; i < frames; ++i)
            l.squares += static_cast<double> (in[i]) * in[i];
    }
    l.framesSummed += frames;
    if (l.framesSummed < l.windowFrames)
        return;
    l.lastRms = static_cast<float> (std::sqrt (l.squares / (channels * l.framesSummed)));
    ++l.windows;
    l.squares = 0.0;
    l.framesSummed = 0;
}

int play (jack_nframes_t frames, void* arg)
{
    auto& player = *static_cast<Player*> (arg);
    const int length = player.loop.getNumSamples();
    for (int ch = 0; ch < channels; ++ch)
    {
        auto* out = static_cast<float*> (jack_port_get_buffer (player.ports[ch], frames));
        const float* source = player.loop.getReadPointer (ch);
        for (jack_nframes_t i = 0; i < frames; ++i)
            out[i] = source[(player.position + static_cast<int> (i)) % length];
    }
    player.position = (player.position + static_cast<int> (frames)) % length;
    if (player.listener != nullptr)
        listen (*player.listener, frames);
    return 0;
}

bool registerPorts (jack_client_t* client, jack_port_t* (&ports)[channels], const char* const (&names)[channels],
                    unsigned long flags)
{
    for (int ch = 0; ch < channels; ++ch)
        ports[ch] = jack_port_register (client, names[ch], JACK_DEFAULT_AUDIO_TYPE, flags, 0);
    return ports[0] != nullptr && ports[1] != nullptr;
}
} // namespace

int main (int argc, char** argv)
{
    const bool listening = argc > 1 && std::strcmp (argv[1], "--listen") == 0;
    Player player;
    Listener listener;
    jack_client_t* client = jack_client_open ("vorlash-noise", JackNoStartServer, nullptr);
    if (client == nullptr)
    {
        std::fprintf (stderr, "vorlash-noise-player: no JACK server to play to\n");
        return 1;
    }
    bool registered = registerPorts (client, player.ports, { "out_1", "out_2" }, JackPortIsOutput);
    if (listening)
    {
        listener.windowFrames = static_cast<jack_nframes_t> (listenWindowSeconds * jack_get_sample_rate (client));
        registered = registered && registerPorts (client, listener.ports, { "in_1", "in_2" }, JackPortIsInput);
        player.listener = &listener;
    }
    jack_set_process_callback (client, play, &player);
    if (! registered || jack_activate (client) != 0)
    {
        std::fprintf (stderr, "vorlash-noise-player: the JACK server refused the client\n");
        jack_client_close (client);
        return 1;
    }
    std::signal (SIGINT, requestStop);
    std::signal (SIGTERM, requestStop);
    unsigned printed = 0;
    while (! stopRequested)
    {
        std::this_thread::sleep_for (listening ? listenPollInterval : pollInterval);
        if (listening && listener.windows != printed)
        {
            printed = listener.windows;
            std::printf ("rms %.6f\n", static_cast<double> (listener.lastRms.load()));
            std::fflush (stdout);
        }
    }
    jack_client_close (client);
    return 0;
}

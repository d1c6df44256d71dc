// vorlash-noise-player: a JACK client that plays pink noise on its two outputs until it is
// stopped, so that a measurement of the running application has a signal flowing through the
// processor. The caller connects its ports ("vorlash-noise:out_1", "vorlash-noise:out_2").
// Usage: vorlash-noise-player   (JACK_DEFAULT_SERVER picks the server; SIGINT or SIGTERM ends it)

#include "tests/support/Signals.h"

#include <jack/jack.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <chrono>
#include <thread>

namespace
{
constexpr int loopSeconds = 10;
constexpr int loopRate = 48000;
constexpr int channels = 2;
constexpr auto pollInterval = std::chrono::milliseconds (100);

std::atomic<bool> stopRequested { false };

void requestStop (int) { stopRequested = true; }

struct Player
{
    juce::AudioBuffer<float> loop = pinkNoise (loopSeconds * loopRate);
    jack_port_t* ports[channels] {};
    int position = 0;
};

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
    return 0;
}
} // namespace

int main()
{
    Player player;
    jack_client_t* client = jack_client_open ("vorlash-noise", JackNoStartServer, nullptr);
    if (client == nullptr)
    {
        std::fprintf (stderr, "vorlash-noise-player: no JACK server to play to\n");
        return 1;
    }
    const char* names[channels] = { "out_1", "out_2" };
    for (int ch = 0; ch < channels; ++ch)
        player.ports[ch] = jack_port_register (client, names[ch], JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback (client, play, &player);
    if (player.ports[0] == nullptr || player.ports[1] == nullptr || jack_activate (client) != 0)
    {
        std::fprintf (stderr, "vorlash-noise-player: the JACK server refused the client\n");
        jack_client_close (client);
        return 1;
    }
    std::signal (SIGINT, requestStop);
    std::signal (SIGTERM, requestStop);
    while (! stopRequested)
        std::this_thread::sleep_for (pollInterval);
    jack_client_close (client);
    return 0;
}

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// The animation frame sets embedded as numbered PNGs ("bgdark_0001.png" onwards).
namespace FrameSets
{
inline constexpr int backgroundFrames = 30;
inline constexpr int canFrames = 60;
inline constexpr const char* canSet = "can";
// How the grask knob's position maps onto each animation's frames.
inline constexpr float canExponent = 0.5f, backgroundExponent = 1.0f;

// The background set of a theme: 1 light, 2 "pb", anything else dark.
const char* backgroundSet (int theme);

// Makes `frames` hold the first `count` frames of the set, decoded in order; a frame that
// fails to decode stays in the list as an invalid image. A list that already holds `count`
// frames is left alone. True when it decoded.
bool fill (std::vector<juce::Image>& frames, const char* set, int count);

// Frame `number` (from 1) of the set; invalid when it does not decode.
juce::Image decode (const char* set, int number);

// The embedded bytes of frame `number` (from 1) of the set, and their count; null when there is no such frame.
const char* frameData (const char* set, int number, int& size);

// The number (from 1) of the frame a `count`-frame animation shows at a knob position.
int shownFrame (float position, float exponent, int count);

// Decodes the first `count` frames of a set on a thread of its own and hands them to
// `onDecoded` on the message thread. Going away stops the decoding between two frames and
// cancels a delivery not yet made.
class Decoder
{
public:
    using Delivery = std::function<void (std::vector<juce::Image>)>;
    Decoder (const char* set, int count, Delivery onDecoded);
    ~Decoder();

private:
    std::atomic<bool> stop { false };
    std::shared_ptr<bool> wanted = std::make_shared<bool> (true);
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (Decoder)
};
} // namespace FrameSets

// The screens' backdrop: the panel and its children at a third of their size in each
// direction, blurred; invalid when that leaves no pixel.
juce::Image blurredBackdrop (juce::Component& panel);

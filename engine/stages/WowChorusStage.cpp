/*
 * Keeps three choruses (wow, flutter and chorus), each a pair of rate sets, and gives new settings
 * to one only when its (amount, speed) pair changes. Preparation, a new running rate and reset all
 * forget what was applied, so the next block gives every chorus its settings afresh.
 */
#include "engine/stages/WowChorusStage.h"

namespace
{
// Applies settings to a chorus only when its (amount, speed) pair changed.
template <typename MakeSettings>
void updateChorus (SweptChorus& chorus, float* applied, float amount, float speed, MakeSettings make)
{
    // This is read before takeIfChanged overwrites the pair, so the first settings after
    // forgetting are applied as fresh.
    const bool fresh = nothingApplied (applied);
    if (takeIfChanged (applied, amount, speed))
        applyChorusSettings (chorus, make (amount, speed), fresh);
}
} // namespace

void WowChorusStage::forgetSettings() noexcept
{
    for (auto* applied : { &lastWow, &lastFlutter, &lastChorus })
        applied->fill (-1.0f);
}

void WowChorusStage::prepare (const StageSpec& spec)
{
    const auto device = deviceSpecOf (spec);
    prepareChorus (chorus, device, chorusPreset);
    prepareChorus (wow, device, wowPreset);
    prepareChorus (flutter, device, flutterPreset);
    forgetSettings();
}

void WowChorusStage::setRunningRate (const RunningRate& r) noexcept
{
    for (auto* pair : { &chorus, &wow, &flutter })
        pair->use (r.doubled);
    forgetSettings();
}

bool WowChorusStage::emptyLines() noexcept
{
    for (auto* pair : { &wow, &flutter, &chorus })
        (*pair)->reset();
    return true;
}

void WowChorusStage::process (juce::AudioBuffer<float>& buffer, const BlockValues& v)
{
    // Wow and flutter both follow the wow amount and speed and run first, so the chorus processes
    // their output.
    updateChorus (*wow, lastWow.data(), v.wowAmount, v.wowSpeed, wowSettings);
    updateChorus (*flutter, lastFlutter.data(), v.wowAmount, v.wowSpeed, flutterSettings);
    runChorus (*wow, buffer, resting);
    runChorus (*flutter, buffer, resting);

    updateChorus (*chorus, lastChorus.data(), v.chorusAmount, v.wowSpeed, chorusSettings);
    runChorus (*chorus, buffer, resting);
}

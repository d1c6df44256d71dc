/*
 * Names each parameter once as a string constant and builds four lookup tables from the constants:
 * slots by chain position, stageBypass by stage number, lfoRows by LfoId, and all in registration
 * order. editedLfoRow copies one lfoRows entry and fills in the IDs that the window edits but the
 * record does not read. slots and stageBypass follow numChainSlots and the ChainStage numbering,
 * and lfoRows follows the LfoId numbering, so a reordered enum needs its table reordered by hand.
 * The size of all is written out: more than 163 names fail to compile, and fewer leave null
 * entries at its end.
 */
#pragma once

#include <array>

#include "engine/lfo/LfoState.h"
#include "engine/processor/ChainStage.h"

// Every parameter ID of the tree, grouped by stage. The layout, the processor and the editor
// name parameters only through these constants. IDs and their order are the state format:
// never rename, drop or reorder one.
namespace ParameterIds
{
// Noise and width
inline constexpr const char* width = "width";
// Of this group, stageBypass takes bypassNoiseWidth at index 0 (ChainStage::noiseWidth), and the
// noise row of lfoRows takes the six noise_lfo IDs; width and noise appear in neither table.
inline constexpr const char* noise = "noise";
inline constexpr const char* bypassNoiseWidth = "bypass_noise_width";
inline constexpr const char* noiseLfoRate = "noise_lfo_rate";
inline constexpr const char* noiseLfoDepth = "noise_lfo_depth";
inline constexpr const char* noiseLfoMode = "noise_lfo_mode";
inline constexpr const char* noiseLfoFree = "noise_lfo_free";
inline constexpr const char* noiseLfoPhase = "noise_lfo_phase";
inline constexpr const char* noiseLfoShape = "noise_lfo_shape";

// Tremolo and vibrato
inline constexpr const char* tremoloDepth = "tremolo_depth";
// stageBypass takes bypassTremolo at index 1. The tremolo row of lfoRows takes only tremoloRate,
// tremoloFree and tremoloPhase, so tremoloMode and tremoloShape reach no LFO column, and
// editedLfoRow adds tremoloDepth alone.
inline constexpr const char* vibratoDepth = "vibrato_depth";
inline constexpr const char* tremoloShape = "tremolo_shape";
inline constexpr const char* tremoloRate = "tremolo_rate";
inline constexpr const char* tremoloMode = "tremolo_mode";
inline constexpr const char* tremoloFree = "tremolo_free";
inline constexpr const char* tremoloPhase = "tremolo_phase";
inline constexpr const char* bypassTremolo = "bypass_tremolo";

// Saturation
inline constexpr const char* satDrive = "sat_drive";
// bypassSat fills stageBypass index 2, ChainStage::saturation. The sat_lfo IDs fill all six
// columns of the sat row.
inline constexpr const char* satTone = "sat_tone";
inline constexpr const char* autogainSat = "autogain_sat";
inline constexpr const char* bypassSat = "bypass_sat";
inline constexpr const char* satLfoRate = "sat_lfo_rate";
inline constexpr const char* satLfoDepth = "sat_lfo_depth";
inline constexpr const char* satLfoMode = "sat_lfo_mode";
inline constexpr const char* satLfoFree = "sat_lfo_free";
inline constexpr const char* satLfoPhase = "sat_lfo_phase";
inline constexpr const char* satLfoShape = "sat_lfo_shape";

// Wave folder
inline constexpr const char* wfFold = "wf_fold";
// bypassWf fills stageBypass index 3, ChainStage::waveFold. wfMode and wfLfoMode are separate:
// only wfLfoMode is the mode column of the wf row.
inline constexpr const char* wfSymmetry = "wf_symmetry";
inline constexpr const char* autogainWavefold = "autogain_wavefold";
inline constexpr const char* wfMode = "wf_mode";
inline constexpr const char* bypassWf = "bypass_wf";
inline constexpr const char* wfLfoRate = "wf_lfo_rate";
inline constexpr const char* wfLfoDepth = "wf_lfo_depth";
inline constexpr const char* wfLfoMode = "wf_lfo_mode";
inline constexpr const char* wfLfoFree = "wf_lfo_free";
inline constexpr const char* wfLfoPhase = "wf_lfo_phase";
inline constexpr const char* wfLfoShape = "wf_lfo_shape";

// High-pass
inline constexpr const char* hpCut = "hp_cut";
// bypassHp fills stageBypass index 4, ChainStage::highPass.
inline constexpr const char* hpRes = "hp_res";
inline constexpr const char* bypassHp = "bypass_hp";
inline constexpr const char* hpfLfoRate = "hpf_lfo_rate";
inline constexpr const char* hpfLfoDepth = "hpf_lfo_depth";
inline constexpr const char* hpfLfoMode = "hpf_lfo_mode";
inline constexpr const char* hpfLfoFree = "hpf_lfo_free";
inline constexpr const char* hpfLfoPhase = "hpf_lfo_phase";
inline constexpr const char* hpfLfoShape = "hpf_lfo_shape";

// Grask crusher and slew
inline constexpr const char* grask = "grask";
// bypassGrask fills stageBypass index 5, ChainStage::graskSplit. The grask row of lfoRows has no
// mode column, and graskLfoEnable and graskLfoEdit are in no table here.
inline constexpr const char* graskAlgo = "grask_algo";
inline constexpr const char* quantize = "quantize";
inline constexpr const char* antiAlias = "anti_alias";
inline constexpr const char* slew = "slew";
inline constexpr const char* bypassGrask = "bypass_grask";
inline constexpr const char* graskLfoEnable = "grask_lfo_enable";
inline constexpr const char* graskLfoEdit = "grask_lfo_edit";
inline constexpr const char* graskLfoRate = "grask_lfo_rate";
inline constexpr const char* graskLfoDepth = "grask_lfo_depth";
inline constexpr const char* graskLfoFree = "grask_lfo_free";
inline constexpr const char* graskLfoPhase = "grask_lfo_phase";
inline constexpr const char* graskLfoShape = "grask_lfo_shape";

// Grask split filter
inline constexpr const char* splitCut = "split_cut";
// bypassSplit is not in stageBypass, yet the split filter's LFO still has its own full row in
// lfoRows.
inline constexpr const char* splitRes = "split_res";
inline constexpr const char* splitFilter = "split_filter";
inline constexpr const char* splitMode = "split_mode";
inline constexpr const char* bypassSplit = "bypass_split";
inline constexpr const char* splitLfoRate = "split_lfo_rate";
inline constexpr const char* splitLfoDepth = "split_lfo_depth";
inline constexpr const char* splitLfoMode = "split_lfo_mode";
inline constexpr const char* splitLfoFree = "split_lfo_free";
inline constexpr const char* splitLfoPhase = "split_lfo_phase";
inline constexpr const char* splitLfoShape = "split_lfo_shape";

// Low-pass
inline constexpr const char* lpCut = "lp_cut";
// bypassLp fills stageBypass index 6, ChainStage::lowPass.
inline constexpr const char* lpRes = "lp_res";
inline constexpr const char* bypassLp = "bypass_lp";
inline constexpr const char* lpfLfoRate = "lpf_lfo_rate";
inline constexpr const char* lpfLfoDepth = "lpf_lfo_depth";
inline constexpr const char* lpfLfoMode = "lpf_lfo_mode";
inline constexpr const char* lpfLfoFree = "lpf_lfo_free";
inline constexpr const char* lpfLfoPhase = "lpf_lfo_phase";
inline constexpr const char* lpfLfoShape = "lpf_lfo_shape";

// Comb
inline constexpr const char* combFreq = "comb_freq";
// bypassComb fills stageBypass index 7, ChainStage::comb.
inline constexpr const char* combFeedback = "comb_feedback";
// This is not the comb row's mode column, which is combLfoMode.
inline constexpr const char* combMode = "comb_mode";
inline constexpr const char* bypassComb = "bypass_comb";
inline constexpr const char* combLfoRate = "comb_lfo_rate";
inline constexpr const char* combLfoDepth = "comb_lfo_depth";
inline constexpr const char* combLfoMode = "comb_lfo_mode";
// Left out of the comb row of lfoRows, as is combLfoPhase; editedLfoRow hands these two out for
// LfoId::comb.
inline constexpr const char* combLfoFree = "comb_lfo_free";
inline constexpr const char* combLfoPhase = "comb_lfo_phase";
inline constexpr const char* combLfoShape = "comb_lfo_shape";

// Reverb
inline constexpr const char* reverbSize = "reverb_size";
// bypassReverb fills stageBypass index 8, ChainStage::reverb.
inline constexpr const char* reverbMix = "reverb_mix";
inline constexpr const char* bypassReverb = "bypass_reverb";
inline constexpr const char* reverbLfoRate = "reverb_lfo_rate";
inline constexpr const char* reverbLfoDepth = "reverb_lfo_depth";
inline constexpr const char* reverbLfoMode = "reverb_lfo_mode";
inline constexpr const char* reverbLfoFree = "reverb_lfo_free";
inline constexpr const char* reverbLfoPhase = "reverb_lfo_phase";
inline constexpr const char* reverbLfoShape = "reverb_lfo_shape";

// Flanger
inline constexpr const char* flangerDepth = "flanger_depth";
// bypassFlanger fills stageBypass index 9, ChainStage::flanger.
inline constexpr const char* flangerRate = "flanger_rate";
// This is not the flanger row's mode column, which is flangerLfoMode.
inline constexpr const char* flangerMode = "flanger_mode";
inline constexpr const char* bypassFlanger = "bypass_flanger";
inline constexpr const char* flangerLfoRate = "flanger_lfo_rate";
inline constexpr const char* flangerLfoDepth = "flanger_lfo_depth";
inline constexpr const char* flangerLfoMode = "flanger_lfo_mode";
inline constexpr const char* flangerLfoFree = "flanger_lfo_free";
inline constexpr const char* flangerLfoPhase = "flanger_lfo_phase";
inline constexpr const char* flangerLfoShape = "flanger_lfo_shape";

// Wow, flutter and chorus
inline constexpr const char* wowFlutter = "wow_flutter";
// bypassWowChorus fills stageBypass index 10, ChainStage::wowChorus; the wow row of lfoRows takes
// the six wow_lfo IDs.
inline constexpr const char* chorus = "chorus";
inline constexpr const char* wowSpeed = "wow_speed";
inline constexpr const char* bypassWowChorus = "bypass_wow_chorus";
inline constexpr const char* wowLfoRate = "wow_lfo_rate";
inline constexpr const char* wowLfoDepth = "wow_lfo_depth";
inline constexpr const char* wowLfoMode = "wow_lfo_mode";
inline constexpr const char* wowLfoFree = "wow_lfo_free";
inline constexpr const char* wowLfoPhase = "wow_lfo_phase";
inline constexpr const char* wowLfoShape = "wow_lfo_shape";

// Phaser
inline constexpr const char* phaserDepth = "phaser_depth";
// bypassPhaser fills stageBypass index 11, ChainStage::phaser.
inline constexpr const char* phaserRate = "phaser_rate";
// This is not the phaser row's mode column, which is phaserLfoMode.
inline constexpr const char* phaserWowMode = "phaser_wow_mode";
inline constexpr const char* bypassPhaser = "bypass_phaser";
inline constexpr const char* phaserLfoRate = "phaser_lfo_rate";
inline constexpr const char* phaserLfoDepth = "phaser_lfo_depth";
inline constexpr const char* phaserLfoMode = "phaser_lfo_mode";
inline constexpr const char* phaserLfoFree = "phaser_lfo_free";
inline constexpr const char* phaserLfoPhase = "phaser_lfo_phase";
inline constexpr const char* phaserLfoShape = "phaser_lfo_shape";

// Gate
inline constexpr const char* gate = "gate";
// This fills stageBypass index 12, ChainStage::gate. Index 13 after it is the freeze's nullptr, so
// code reading stageBypass by stage must skip a null entry.
inline constexpr const char* bypassGate = "bypass_gate";

// Freeze
inline constexpr const char* freeze = "freeze";

// Delay
inline constexpr const char* delayTimeL = "delay_time_l";
inline constexpr const char* delayTimeR = "delay_time_r";
inline constexpr const char* delayMixL = "delay_mix_l";
inline constexpr const char* delayMixR = "delay_mix_r";
inline constexpr const char* delayFree = "delay_free";
inline constexpr const char* slowDelay = "slow_delay";
inline constexpr const char* delayFbLoop = "delay_fb_loop";
inline constexpr const char* delayWidth = "delay_width";
inline constexpr const char* link = "link";
// This fills stageBypass index 14, ChainStage::delay, the last stage.
inline constexpr const char* bypassDelay = "bypass_delay";

// Around the chain
inline constexpr const char* mix = "mix";
inline constexpr const char* output = "output";
inline constexpr const char* autogain = "autogain";
inline constexpr const char* limiter = "limiter";
inline constexpr const char* oversample = "oversample";
// This is not any stage's switch, and stageBypass leaves it out.
inline constexpr const char* bypass = "bypass";

// Chain order: the stage at each position
inline constexpr const char* slot0 = "slot0";
inline constexpr const char* slot1 = "slot1";
inline constexpr const char* slot2 = "slot2";
inline constexpr const char* slot3 = "slot3";
inline constexpr const char* slot4 = "slot4";
inline constexpr const char* slot5 = "slot5";
inline constexpr const char* slot6 = "slot6";
inline constexpr const char* slot7 = "slot7";
inline constexpr const char* slot8 = "slot8";
inline constexpr const char* slot9 = "slot9";
inline constexpr const char* slot10 = "slot10";
inline constexpr const char* slot11 = "slot11";
inline constexpr const char* slot12 = "slot12";
inline constexpr const char* slot13 = "slot13";
inline constexpr const char* slot14 = "slot14";

// Indexed by position: slots[i] is the slot parameter for position i, so reading them in array
// order gives fifteen slot values in position order, the array shape that the chain order
// functions take.
inline constexpr std::array<const char*, numChainSlots> slots {
    slot0, slot1, slot2, slot3, slot4, slot5, slot6, slot7, slot8, slot9, slot10, slot11, slot12, slot13, slot14
};

// Each stage's bypass switch, by stage index; the freeze has none ("freeze" switches it) and
// the grask stage's split has a second one, bypassSplit.
inline constexpr std::array<const char*, numChainStages> stageBypass {
    bypassNoiseWidth, bypassTremolo, bypassSat, bypassWf, bypassHp, bypassGrask, bypassLp, bypassComb, bypassReverb, bypassFlanger, bypassWowChorus, bypassPhaser, bypassGate, nullptr, bypassDelay
};

// The parameters behind each LFO record, in LfoId order; nullptr where the record takes
// nothing from a parameter. The tremolo's depth and shape come from the tremolo stage's own
// parameters; the comb's free flag and offset stay at their constructor values.
struct LfoRow
{
    // Every row of lfoRows sets this column.
    const char* rate;
    // This is nullptr in the tremolo row only; editedLfoRow puts tremoloDepth there for the
    // window.
    const char* depth;
    // This is nullptr for the tremolo and grask rows.
    const char* mode;
    // This is nullptr for the comb row only.
    const char* free;
    // This is nullptr for the comb row only; editedLfoRow supplies combLfoPhase.
    const char* phase;
    // This is nullptr for the tremolo row only.
    const char* shape;
};

// Row i must belong to the LfoId whose value is i, because editedLfoRow indexes by
// static_cast<size_t>(id), so a row out of place hands one LFO another's IDs. Thirteen rows are
// listed; more rows than numLfos fail to compile, and fewer leave all-null rows at the end.
inline constexpr std::array<LfoRow, numLfos> lfoRows { {
    { tremoloRate, nullptr, nullptr, tremoloFree, tremoloPhase, nullptr },
    { lpfLfoRate, lpfLfoDepth, lpfLfoMode, lpfLfoFree, lpfLfoPhase, lpfLfoShape },
    { hpfLfoRate, hpfLfoDepth, hpfLfoMode, hpfLfoFree, hpfLfoPhase, hpfLfoShape },
    { splitLfoRate, splitLfoDepth, splitLfoMode, splitLfoFree, splitLfoPhase, splitLfoShape },
    { reverbLfoRate, reverbLfoDepth, reverbLfoMode, reverbLfoFree, reverbLfoPhase, reverbLfoShape },
    { flangerLfoRate, flangerLfoDepth, flangerLfoMode, flangerLfoFree, flangerLfoPhase, flangerLfoShape },
    { noiseLfoRate, noiseLfoDepth, noiseLfoMode, noiseLfoFree, noiseLfoPhase, noiseLfoShape },
    { satLfoRate, satLfoDepth, satLfoMode, satLfoFree, satLfoPhase, satLfoShape },
    { wfLfoRate, wfLfoDepth, wfLfoMode, wfLfoFree, wfLfoPhase, wfLfoShape },
    { wowLfoRate, wowLfoDepth, wowLfoMode, wowLfoFree, wowLfoPhase, wowLfoShape },
    { graskLfoRate, graskLfoDepth, nullptr, graskLfoFree, graskLfoPhase, graskLfoShape },
    { combLfoRate, combLfoDepth, combLfoMode, nullptr, nullptr, combLfoShape },
    { phaserLfoRate, phaserLfoDepth, phaserLfoMode, phaserLfoFree, phaserLfoPhase, phaserLfoShape },
} };

// The parameters the window edits for each LFO: the record's row, with the comb's free flag and
// phase (stored and shown, never read by the record) and the tremolo stage's depth.
constexpr LfoRow editedLfoRow (LfoId id) noexcept
{
    // This is a copy, so the changes below never reach lfoRows itself. For example,
    // editedLfoRow(LfoId::comb) returns combLfoFree and combLfoPhase where lfoRows holds nullptr.
    auto row = lfoRows[static_cast<size_t> (id)];
    if (id == LfoId::comb)
    {
        row.free = combLfoFree;
        row.phase = combLfoPhase;
    }
    // Only depth changes for the tremolo: its mode and shape stay nullptr, so the window gets no
    // ID for them from here.
    if (id == LfoId::tremolo)
        row.depth = tremoloDepth;
    return row;
}

// All of them in the order the layout registers them, which is the order of the saved state.
inline constexpr std::array<const char*, 163> all {
    grask, graskAlgo, hpCut, hpRes, lpCut, lpRes, splitCut, splitRes, satDrive, satTone, wfFold, wfSymmetry,
    satLfoRate, satLfoDepth, satLfoMode, satLfoFree, satLfoPhase, satLfoShape, width, noise, tremoloDepth,
    vibratoDepth, tremoloShape, mix, autogain, autogainSat, autogainWavefold, output, wowFlutter, wowLfoRate,
    wowLfoDepth, wowLfoMode, wowLfoFree, wowLfoPhase, wowLfoShape, chorus, reverbSize, reverbMix, flangerMode,
    flangerDepth, flangerRate, phaserRate, phaserDepth, phaserWowMode, gate, wowSpeed, graskLfoRate,
    graskLfoDepth, graskLfoFree, graskLfoPhase, graskLfoShape, graskLfoEnable, graskLfoEdit, slowDelay,
    delayFbLoop, link, quantize, bypass, splitFilter, bypassNoiseWidth, bypassTremolo, bypassHp, bypassSplit,
    bypassLp, bypassSat, bypassWf, bypassWowChorus, bypassReverb, bypassFlanger, bypassPhaser, bypassGate,
    bypassGrask, delayFree, bypassDelay, delayTimeL, delayTimeR, delayMixL, delayMixR, slot0, slot1, slot2,
    slot3, slot4, slot5, slot6, slot7, slot8, slot9, slot10, slot11, slot12, slot13, slot14, slew, antiAlias,
    oversample, tremoloRate, tremoloMode, tremoloFree, tremoloPhase, wfMode, wfLfoMode, wfLfoRate, wfLfoDepth,
    wfLfoFree, wfLfoPhase, wfLfoShape, lpfLfoRate, lpfLfoDepth, lpfLfoMode, lpfLfoFree, lpfLfoPhase,
    lpfLfoShape, hpfLfoRate, hpfLfoDepth, hpfLfoMode, hpfLfoFree, hpfLfoPhase, hpfLfoShape, splitLfoRate,
    splitLfoDepth, splitLfoMode, splitLfoFree, splitLfoPhase, splitLfoShape, reverbLfoRate, reverbLfoDepth,
    reverbLfoMode, reverbLfoFree, reverbLfoPhase, reverbLfoShape, flangerLfoRate, flangerLfoDepth,
    flangerLfoMode, flangerLfoFree, flangerLfoPhase, flangerLfoShape, phaserLfoRate, phaserLfoDepth,
    phaserLfoMode, phaserLfoFree, phaserLfoPhase, phaserLfoShape, noiseLfoRate, noiseLfoDepth, noiseLfoMode,
    noiseLfoFree, noiseLfoPhase, noiseLfoShape, combLfoRate, combLfoDepth, combLfoMode, combLfoFree,
    combLfoPhase, combLfoShape, combMode, bypassComb, combFreq, combFeedback, limiter, freeze, delayWidth,
    splitMode,
};
} // namespace ParameterIds

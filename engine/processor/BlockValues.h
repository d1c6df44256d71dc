#pragma once

// Everything the chain's stages take from the block-level part of processing: rates,
// tempo, and the parameter values read (and LFO-modulated) once for this block.
struct BlockValues
{
    double hostRate = 44100.0;    // device rate
    double runningRate = 44100.0; // rate of the chain: the device rate, or twice it while oversampling
    int hostSamples = 0;          // samples of the device block
    float bpm = 120.0f;

    // Grask stage: the amount after its LFO, zeroed by "bypass_grask" like the slew.
    float graskAmount = 0.0f;
    float slew = 0.0f;
    float unbypassedGraskAmount = 0.0f, unbypassedSlew = 0.0f; // the two before "bypass_grask"
    int graskAlgo = 0;
    bool antiAlias = true;
    bool quantize = false;
    bool splitFilter = false;
    bool splitBypassed = true; // "bypass_split": the crusher runs on the whole signal

    // Modes of the LFOs that modulate inside their stages ("hpf_lfo_mode", ...): 0 the first
    // target, 1 the second, 2 both, 3 none.
    int hpfLfoMode = 0, lpfLfoMode = 0, satLfoMode = 0, wfLfoMode = 0, splitLfoMode = 0;
    int combLfoMode = 0; // first target the frequency, second the feedback

    // Block-rate values after their LFOs.
    float noiseAmount = 0.0f;
    float reverbSize = 0.5f, reverbMix = 0.0f;
    float flangerDepth = 0.0f, flangerRate = 0.5f;
    float phaserDepth = 0.0f, phaserRate = 0.5f;
    float wowAmount = 0.0f, chorusAmount = 0.0f, wowSpeed = 0.5f;
    float tremoloDepth = 0.0f, vibratoDepth = 0.0f, tremoloShape = 0.5f;
    float gate = 0.0f;

    // Delay and freeze.
    bool freeze = false;
    float delayTimeLeft = 0.0f, delayTimeRight = 0.0f; // raw "delay_time_l" and "delay_time_r" (the freeze's targets)
    bool delayFree = false, slowDelay = false, delayFeedbackLoop = false;
    float delayWidth = 0.5f;
    float delayMixLeft = 0.0f, delayMixRight = 0.0f;
    float delayFeedbackLeft = 0.0f, delayFeedbackRight = 0.0f; // 0.85 x the mixes
};

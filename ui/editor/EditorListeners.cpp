#include "ui/editor/BCAPE.h"

// The refreshes these listeners post come with the control callbacks; until then a change
// of the parameter only reaches its attached controls.
void BCAPE::LinkListener::parameterChanged (const juce::String&, float) {}
void BCAPE::BitcrushAlgoListener::parameterChanged (const juce::String&, float) {}
void BCAPE::DelayTimeListener::parameterChanged (const juce::String&, float) {}
void BCAPE::GraskLfoEnableListener::parameterChanged (const juce::String&, float) {}

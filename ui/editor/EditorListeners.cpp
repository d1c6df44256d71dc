/*
 * Turns parameter and state-tree changes into refreshes of parts of the editor, and holds the
 * refreshes for the link button, the algorithm buttons and the delay step buttons. Each listener
 * hands post a member-function pointer, so the matching refresh runs later on the message thread.
 * valueTreeRedirected queues refreshFromState, which reuses those same refreshes and re-reads the
 * patch name and the LFO row. Because every toggle is written with dontSendNotification, a refresh
 * never writes back into the parameters.
 */
#include "ui/editor/BCAPE.h"

#include "engine/processor/ParameterIds.h"
#include "ui/editor/DelayLinkRules.h"
#include "ui/editor/StepRounding.h"

#include <optional>

namespace
{
// Changes may arrive on any thread: nothing is touched here, the refresh runs on the message
// thread and finds nothing once the editor is gone.
void post (juce::Component::SafePointer<BCAPE> editor, void (BCAPE::*refresh)())
{
    juce::MessageManager::callAsync ([editor, refresh] {
        if (auto* target = editor.getComponent())
            (target->*refresh)();
    });
}
} // namespace

void BCAPE::LinkListener::parameterChanged (const juce::String&, float) { post (editor, &BCAPE::refreshLinkButton); }
void BCAPE::BitcrushAlgoListener::parameterChanged (const juce::String&, float)
{
    post (editor, &BCAPE::refreshAlgorithmButtons);
}
void BCAPE::DelayTimeListener::parameterChanged (const juce::String&, float)
{
    post (editor, &BCAPE::refreshDelayTimeButtons);
}
void BCAPE::GraskLfoEnableListener::parameterChanged (const juce::String&, float)
{
    post (editor, &BCAPE::setUpGraskLfoRow);
}

void BCAPE::valueTreeRedirected (juce::ValueTree&) { post (selfForMessages, &BCAPE::refreshFromState); }

void BCAPE::refreshLinkButton()
{
    const auto* link = audioProcessor.apvts.getParameter (ParameterIds::link);
    // A missing link parameter is passed on as no value, so linkIndex chooses the mode. The
    // caption and the lit state both follow from that one mode.
    const auto mode = linkIndex (link != nullptr ? std::optional<float> (link->getValue()) : std::nullopt);
    linkButton.setButtonText (linkCaption (mode));
    linkButton.setToggleState (isLinkLit (mode), juce::dontSendNotification);
}

void BCAPE::refreshAlgorithmButtons()
{
    const auto* algorithm = audioProcessor.apvts.getRawParameterValue (ParameterIds::graskAlgo);
    if (algorithm == nullptr)
        return;
    // The stored choice is truncated to a button index. A value that matches no index, such as one
    // past the last button, leaves every button unlit.
    const auto lit = static_cast<int> (algorithm->load());
    for (size_t i = 0; i < algorithmButtons.size(); ++i)
        algorithmButtons[i].setToggleState (static_cast<int> (i) == lit, juce::dontSendNotification);
}

void BCAPE::refreshDelayTimeButtons()
{
    // The raw time, with the same rounding the free button writes when it snaps to a step.
    const std::pair<const char*, std::array<juce::TextButton, 8>*> sides[] {
        { ParameterIds::delayTimeL, &delayLeftStepButtons },
        { ParameterIds::delayTimeR, &delayRightStepButtons },
    };
    for (const auto& [id, steps] : sides)
        if (const auto* time = audioProcessor.apvts.getRawParameterValue (id))
        {
            // Only the button whose index equals the returned step is lit. A result outside 0..7
            // lights none on that side.
            const auto lit = nearestDelayStep (time->load());
            for (size_t i = 0; i < steps->size(); ++i)
                (*steps)[i].setToggleState (static_cast<int> (i) == lit, juce::dontSendNotification);
        }
}

void BCAPE::refreshFromState()
{
    patchNameEditor.setText (audioProcessor.patchName, juce::dontSendNotification);
    routeButton.setButtonText ("route");
    refreshLinkButton();
    refreshAlgorithmButtons();
    refreshDelayTimeButtons();
    setUpGraskLfoRow();
    updateSaturationCurve (-1.0f);
    updateWavefoldCurve (-1.0f, -1.0f);
}

/*
 * Drives the delay section's callbacks the way a user would and checks the raw parameter values
 * that result. It uses onClick, slider changes wrapped in drag notifications, and presses
 * delivered to the right-click handlers. Tests cover the four-mode link button, which partner
 * follows a change, how right presses on mixes and steps are handled, and the free-time switch
 * writing the lit steps. They also check that changes from a patch load or from another thread
 * leave the partner alone. The fixture is reused across iterations, so each case first resets the
 * link mode and the delay values it depends on.
 */
#include "engine/processor/ParameterIds.h"
#include "tests/support/MessagePump.h"
#include "tests/ui/editor/EditorGestures.h"

#include <thread>

namespace
{
// set, raw, press, litIndex, clickAttached, tree and the other helpers used below come from
// DrivenEditor; the fixture adds only setLink.
struct DelayCallbacks : ::testing::Test, DrivenEditor
{
    // The link mode is written as a plain value from 0 to 3.
    void setLink (int mode) { set (ParameterIds::link, static_cast<float> (mode)); }
};

// movedTime also serves as the index of the pressed step (6), so the step path writes the same
// plain time as the slider path.
constexpr float startTime = 1.0f, movedTime = 6.0f;
constexpr float startMix = 0.2f, movedMix = 0.9f;
// Upper bound, in milliseconds, on waiting for a change made on another thread to reach the editor
// on the message thread.
constexpr int deliveryDeadlineMs = 10000;
} // namespace

TEST_F (DelayCallbacks, LinkButtonStepsThroughItsFourModesAndBack)
{
    // The five clicks go LNK1, LNK2, LNK3, then the unlit LNK, then back to LNK1. The first click
    // giving LNK1 means the test expects the link to start in mode 0.
    const struct { const char* caption; bool lit; } after[] {
        { "LNK1", true }, { "LNK2", true }, { "LNK3", true }, { "LNK", false }, { "LNK1", true },
    };
    for (const auto& expected : after)
    {
        e().linkButton.onClick();
        EXPECT_EQ (e().linkButton.getButtonText(), expected.caption);
        EXPECT_EQ (e().linkButton.getToggleState(), expected.lit) << expected.caption;
    }
}

// Which partner follows a change, by link mode, control and modifier: times follow in
// "LNK1" and "LNK3", mixes in "LNK1" and "LNK2", and shift or the right button links either
// pair in every mode. A step button's right button is the press its click follows.
TEST_F (DelayCallbacks, PartnerFollowsByLinkModeControlAndModifier)
{
    enum Control { timeLeft, timeRight, mixLeft, mixRight, stepLeft, stepRight };
    enum Modifier { none, shift, rightButton };
    // Both arrays are indexed by link mode: times follow in modes 1 and 3, and mixes follow in
    // modes 1 and 2, when no modifier is involved.
    const bool timesFollow[] { false, true, false, true };
    const bool mixesFollow[] { false, true, true, false };

    // 4 modes × 6 controls × 3 modifiers = 72 cases. Each starts from the same link mode, times of
    // 1.0 and mixes of 0.2.
    for (int mode = 0; mode < 4; ++mode)
        for (auto control : { timeLeft, timeRight, mixLeft, mixRight, stepLeft, stepRight })
            for (auto modifier : { none, shift, rightButton })
            {
                setLink (mode);
                for (const auto* id : { ParameterIds::delayTimeL, ParameterIds::delayTimeR })
                    set (id, startTime);
                for (const auto* id : { ParameterIds::delayMixL, ParameterIds::delayMixR })
                    set (id, startMix);

                const bool isStep = control == stepLeft || control == stepRight;
                const int held = modifier == shift ? juce::ModifierKeys::shiftModifier
                                 : modifier == rightButton && ! isStep ? juce::ModifierKeys::rightButtonModifier
                                                                       : 0;
                // keys is constructed before the change below and destroyed at the end of this
                // iteration.
                const HeldModifiers keys (held);
                const char* partner = nullptr;
                const auto drag = [] (juce::Slider& slider, double value)
                {
                    // The drag notification brackets setValue, so the change arrives as a user
                    // gesture and not as a silent value change.
                    const juce::Slider::ScopedDragNotification gesture (slider);
                    slider.setValue (value, juce::sendNotificationSync);
                };
                switch (control)
                {
                    case timeLeft:
                        drag (e().delayTimeLeftSlider, movedTime);
                        partner = ParameterIds::delayTimeR;
                        break;
                    case timeRight:
                        drag (e().delayTimeRightSlider, movedTime);
                        partner = ParameterIds::delayTimeL;
                        break;
                    case mixLeft:
                        drag (e().delayMixLeftKnob, movedMix);
                        partner = ParameterIds::delayMixR;
                        break;
                    case mixRight:
                        drag (e().delayMixRightKnob, movedMix);
                        partner = ParameterIds::delayMixL;
                        break;
                    case stepLeft:
                    case stepRight:
                    {
                        auto& steps = control == stepLeft ? e().delayLeftStepButtons : e().delayRightStepButtons;
                        auto& step = steps[static_cast<size_t> (movedTime)];
                        // The press goes to the delay right-click handler first, then onClick runs
                        // the click that follows it.
                        press (e().delayRightClickHandler, step, modifier == rightButton);
                        step.onClick();
                        partner = control == stepLeft ? ParameterIds::delayTimeR : ParameterIds::delayTimeL;
                        break;
                    }
                }
                const bool isTime = control != mixLeft && control != mixRight;
                // Example: in mode 2, dragging the left time with no modifier leaves the right
                // time at 1.0 (timesFollow[2] is false); with shift held, the right time becomes
                // 6.0.
                const bool follows = modifier != none || (isTime ? timesFollow[mode] : mixesFollow[mode]);
                const auto what = "mode " + juce::String (mode) + " control " + juce::String ((int) control)
                                  + " modifier " + juce::String ((int) modifier);
                EXPECT_FLOAT_EQ (raw (partner), follows ? (isTime ? movedTime : movedMix) : (isTime ? startTime : startMix))
                    << what;
                // Whatever path was taken, the pending right-click must have been consumed or
                // cleared by the end of the gesture.
                EXPECT_FALSE (e().rightClickPending) << what;
                // For steps, the pressed row must light step 6. When the partner followed, the
                // other row must light step 6 as well.
                if (isStep)
                {
                    EXPECT_EQ (litIndex (control == stepLeft ? e().delayLeftStepButtons : e().delayRightStepButtons),
                               static_cast<int> (movedTime));
                    if (follows)
                    {
                        EXPECT_EQ (litIndex (control == stepLeft ? e().delayRightStepButtons : e().delayLeftStepButtons),
                                   static_cast<int> (movedTime))
                            << what;
                    }
                }
            }
}

// A right press that no step click follows must not force the next plain step click, which
// comes with a left press of its own.
TEST_F (DelayCallbacks, AStaleRightPressNeverForcesALaterStepClick)
{
    // Four right presses that no step click follows: one on each mix knob, one on a step released
    // elsewhere, and one on the random button through its own handler.
    const struct { const char* what; juce::Component* pressed; } cases[] {
        { "right press on DLY L", &e().delayMixLeftKnob },
        { "right press on DLY R", &e().delayMixRightKnob },
        { "right press on a step released off it", &e().delayLeftStepButtons[2] },
        { "right press on the dice released off it", &e().randomButton },
    };
    auto& step = e().delayLeftStepButtons[5];
    for (const auto& c : cases)
    {
        setLink (0);
        set (ParameterIds::delayTimeL, startTime);
        set (ParameterIds::delayTimeR, startTime);
        // The random button's press goes to the randomize handler; every other press goes to the
        // delay handler.
        auto& listener = c.pressed == &e().randomButton ? static_cast<juce::MouseListener&> (e().randomizeRightClickHandler)
                                                        : e().delayRightClickHandler;
        press (listener, *c.pressed, true);
        // A plain left press and click on step 5 in mode 0 must then set only the left time to 5
        // and leave the right time at 1.
        press (e().delayRightClickHandler, step, false);
        step.onClick();
        EXPECT_FLOAT_EQ (raw (ParameterIds::delayTimeL), 5.0f) << c.what;
        EXPECT_FLOAT_EQ (raw (ParameterIds::delayTimeR), startTime) << c.what;
    }
}

TEST_F (DelayCallbacks, RightPressOnADelayMixCopiesItAtOnceWhereMixesAreLinked)
{
    // The right press alone, with no click or drag, must copy the mix across in modes 1 and 2,
    // which are the modes where mixes follow.
    const bool copies[] { false, true, true, false };
    for (int mode = 0; mode < 4; ++mode)
        for (const bool fromLeft : { true, false })
        {
            set (fromLeft ? ParameterIds::delayMixL : ParameterIds::delayMixR, movedMix);
            set (fromLeft ? ParameterIds::delayMixR : ParameterIds::delayMixL, startMix);
            setLink (mode);
            press (e().delayRightClickHandler, fromLeft ? e().delayMixLeftKnob : e().delayMixRightKnob, true);
            EXPECT_FLOAT_EQ (raw (fromLeft ? ParameterIds::delayMixR : ParameterIds::delayMixL),
                             copies[mode] ? movedMix : startMix)
                << "mode " << mode << (fromLeft ? " from DLY L" : " from DLY R");
        }
}

TEST_F (DelayCallbacks, SwitchingFreeTimeOffWritesTheLitSteps)
{
    // Free times with the step each must light and then write. Halves go to the even step (2.5
    // gives 2, 3.5 gives 4), 3.49 gives 3, 6.51 gives 7, and the ends 0 and 7 stay as they are.
    const struct { float left, right; int leftStep, rightStep; } cases[] {
        { 2.5f, 3.5f, 2, 4 },
        { 3.49f, 6.51f, 3, 7 },
        { 0.0f, 7.0f, 0, 7 },
    };
    for (const auto& c : cases)
    {
        setLink (0);
        set (ParameterIds::delayFree, 1.0f);
        ASSERT_TRUE (e().delayFreeButton.getToggleState());
        set (ParameterIds::delayTimeL, c.left);
        set (ParameterIds::delayTimeR, c.right);
        // Recomputes the lit steps from the free times, so litBefore captures what the user sees
        // before switching free time off.
        e().refreshDelayTimeButtons();
        const int litBefore[] { litIndex (e().delayLeftStepButtons), litIndex (e().delayRightStepButtons) };

        // Turning free time off must write the lit indices as the new times without moving either
        // lit step.
        clickAttached (e().delayFreeButton);
        EXPECT_FLOAT_EQ (raw (ParameterIds::delayFree), 0.0f);
        EXPECT_FLOAT_EQ (raw (ParameterIds::delayTimeL), static_cast<float> (c.leftStep)) << c.left;
        EXPECT_FLOAT_EQ (raw (ParameterIds::delayTimeR), static_cast<float> (c.rightStep)) << c.right;
        EXPECT_EQ (litIndex (e().delayLeftStepButtons), litBefore[0]);
        EXPECT_EQ (litIndex (e().delayRightStepButtons), litBefore[1]);
        EXPECT_EQ (litBefore[0], c.leftStep);
        EXPECT_EQ (litBefore[1], c.rightStep);
    }
}

// Only the user's own changes reach the partner: a patch load or a host changing one side in
// "LNK1" leaves the other side as it was given.
TEST_F (DelayCallbacks, ChangesThatAreNotTheUsersLeaveThePartnerAlone)
{
    // A separate processor serves as the patch whose state is loaded into the fixture's tree.
    BCAP patch;
    const std::pair<const char*, float> stored[] {
        { ParameterIds::delayTimeL, 2.0f }, { ParameterIds::delayTimeR, 5.0f },
        { ParameterIds::delayMixL, 0.3f }, { ParameterIds::delayMixR, 0.7f },
    };
    for (const auto& [id, value] : stored)
    {
        auto* p = patch.apvts.getParameter (id);
        p->setValueNotifyingHost (p->convertTo0to1 (value));
    }
    setLink (1);
    // Loading the patch in mode 1 must keep all four stored values, rather than copying one side
    // onto the other.
    tree().replaceState (patch.apvts.copyState());
    for (const auto& [id, value] : stored)
        EXPECT_NEAR (raw (id), value, 1.0e-6f) << id;

    // The loaded state carries the patch's own link value, so mode 1 is set again before the
    // host-thread case.
    setLink (1);
    // The write comes from another thread and is joined first. The editor therefore learns of it
    // only when messages are pumped, and the wait ends once the left slider shows 6.
    std::thread host ([this] { set (ParameterIds::delayTimeL, movedTime); });
    host.join();
    EXPECT_TRUE (pumpMessagesUntil ([this] { return std::abs (e().delayTimeLeftSlider.getValue() - movedTime) < 1.0e-3; },
                                    deliveryDeadlineMs));
    // The right time must still hold the 5.0 loaded from the patch.
    EXPECT_NEAR (raw (ParameterIds::delayTimeR), 5.0f, 1.0e-6f);
}

/*
 * Opens each screen of the editor in turn, at 640 x 480 and 1280 x 960, and writes a snapshot of
 * the whole editor for each one. Each screen is reached by clicking the buttons that open it and
 * is closed again before the next, so every snapshot shows one screen over the panel. The routing
 * picture is taken in the middle of a drag, which is finished afterwards before the done button
 * closes the overlay.
 */
#include <gtest/gtest.h>

#include "ui/controls/ControlPainting.h"
#include "ui/editor/EditorFixture.h"
#include "ui/screens/ScreenTestSupport.h"
#include "ui/visualizers/PanelMouseEvent.h"

// Every screen as it opens over the panel, at the smallest window and the usual one, one
// picture each in test-output for a person to look at.
TEST (ScreenPictures, EveryScreenOverThePanelAtTheSmallestAndTheUsualSize)
{
    for (const int width : { 640, 1280 })
    {
        EditorFixture f;
        auto& e = *f.editor;
        // Height is three quarters of the width: 480 for 640 and 960 for 1280.
        e.setSize (width, width * 3 / 4);
        // The refresh shows one view per row; until it runs both views' knobs are visible.
        e.timerCallback();
        const auto size = juce::String (e.getWidth()) + "x" + juce::String (e.getHeight());
        const auto shoot = [&] (const juce::String& name)
        {
            controltest::Gallery gallery;
            gallery.add (name + " " + size, e.createComponentSnapshot (e.getLocalBounds()));
            EXPECT_TRUE (gallery.write ("screen-" + name + "-" + size + ".png").existsAsFile()) << name;
        };

        click (e.settingsButton);
        shoot ("settings");
        // Turning on background animation opens the warning, which is asserted before the picture
        // is taken.
        click (e.settingsOverlay.bgAnimButton);
        ASSERT_TRUE (e.bgAnimWarningOverlay.isVisible());
        shoot ("warning");
        click (e.bgAnimWarningOverlay.nevermindButton);
        click (e.settingsOverlay.splashViewButton);
        shoot ("splash");
        click (e.splashOverlay.closeButton);
        click (e.settingsButton);

        // Ends the start-up check with an update available, which brings up the update notice.
        e.startupUpdateCheckEnded (true, true, "https://quenmoor.com/download/vorlash-1.2.zip");
        shoot ("update");
        click (e.updateOverlay.closeButton);

        click (e.helpButton);
        shoot ("help");
        // Each click moves to the next help page, and the click past the last page closes it.
        while (e.helpOverlay.isVisible())
            e.helpOverlay.mouseDown (mouseEventAt (e.helpOverlay, { 10.0f, 10.0f }));

        click (e.routeButton);
        auto& routing = e.chainOverlay;
        // Slot 4 is picked up and dragged over slot 5; the drag is still in progress when the
        // picture is taken.
        routing.mouseDown (mouseEventAt (routing, routing.getSlotBounds (4).getCentre()));
        routing.mouseDrag (mouseEventAt (routing, routing.getSlotBounds (5).getCentre()));
        routing.easeCards();
        shoot ("routing");
        routing.mouseUp (mouseEventAt (routing, routing.getSlotBounds (5).getCentre()));
        routing.mouseDown (mouseEventAt (routing, routing.getDoneButtonBounds().getCentre()));
        EXPECT_FALSE (routing.isVisible());
    }
}

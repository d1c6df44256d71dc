#include "ui/editor/BCAPE.h"

#include "ui/editor/FrameSets.h"

void BCAPE::makeBlurredSnapshot()
{
    // The backdrop shows the panel as it is under the screens, so the open ones step aside.
    std::vector<juce::Component*> hidden;
    for (auto* screen : screens())
    {
        if (screen->isVisible())
        {
            screen->setVisible (false);
            hidden.push_back (screen);
        }
    }

    if (! getLocalBounds().isEmpty())
    {
        const auto snapshot = createComponentSnapshot (getLocalBounds(), true, 1.0f);
        if (snapshot.isValid())
            if (auto backdrop = blurredBackdrop (snapshot); backdrop.isValid())
                backdropImage = backdrop;
    }

    for (auto* screen : hidden)
        screen->setVisible (true);
}

std::array<juce::Component*, 6> BCAPE::screens() noexcept
{
    return { &settingsOverlay, &helpOverlay, &chainOverlay, &splashOverlay, &updateOverlay, &bgAnimWarningOverlay };
}

std::vector<juce::Image>& BCAPE::backgroundFrames (int theme)
{
    switch (theme)
    {
        case 1: return bgLightFrames;
        case 2: return bgPbFrames;
        default: return bgDarkFrames;
    }
}

void BCAPE::loadBackgroundFrames (int theme)
{
    FrameSets::fill (backgroundFrames (theme), FrameSets::backgroundSet (theme),
                     bgAnimEnabled ? FrameSets::backgroundFrames : 1);
}

void BCAPE::loadCanFrames()
{
    FrameSets::fill (canFrames, FrameSets::canSet, canAnimEnabled ? FrameSets::canFrames : 1);
}

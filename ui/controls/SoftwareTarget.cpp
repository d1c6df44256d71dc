#include "ui/controls/SoftwareTarget.h"

#if VORLASH_SOFTWARE_TARGET
namespace
{
// JUCE keeps the renderer's stack of states protected; a pointer to the member taken through
// a derived class reaches it.
struct StateAccess : juce::LowLevelGraphicsSoftwareRenderer
{
    static SoftwareTarget::SavedState& current (juce::LowLevelGraphicsSoftwareRenderer& renderer)
    {
        return *(renderer.*(&StateAccess::stack));
    }
};
} // namespace

SoftwareTarget::SavedState* SoftwareTarget::plainTarget (juce::Graphics& g, bool& nothingToDraw)
{
    nothingToDraw = false;
    auto* renderer = dynamic_cast<juce::LowLevelGraphicsSoftwareRenderer*> (&g.getInternalContext());
    if (renderer == nullptr)
        return nullptr;
    auto& state = StateAccess::current (*renderer);
    if (state.clip == nullptr)
    {
        nothingToDraw = true;
        return nullptr;
    }
    if (dynamic_cast<const RectangleRegion*> (state.clip.get()) == nullptr || ! state.transform.isOnlyTranslated)
        return nullptr;
    return &state;
}
#endif

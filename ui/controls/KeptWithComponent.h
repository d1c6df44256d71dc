#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// State a look-and-feel keeps for one component, stored in the component's properties so that
// it goes with the component: a look-and-feel shared by buttons that come and go (dialogs,
// screens) then holds nothing of a button once it is deleted, and a new button at a freed
// address never finds another's state.
// The property name of one owner's state: a button given another look-and-feel starts with
// that look's own state instead of the pictures of the last one.
inline juce::Identifier ownersKey (const void* owner, const char* what)
{
    return juce::String (what) + juce::String::toHexString ((juce::pointer_sized_int) owner);
}

template <typename State>
State& keptWith (juce::Component& component, const juce::Identifier& key)
{
    struct Holder : juce::ReferenceCountedObject
    {
        State state;
    };
    auto& properties = component.getProperties();
    if (auto* holder = dynamic_cast<Holder*> (properties[key].getObject()))
        return holder->state;
    auto* holder = new Holder();
    properties.set (key, juce::var (holder));
    return holder->state;
}

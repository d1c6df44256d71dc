#pragma once

// One shared instance of a look-and-feel per (type, slot), for controls that all look alike.
// A function-local static: built on first use, when JUCE's colours exist (a global built
// before main could run first), and destroyed after main returns, when every control
// holding a pointer to it is long gone.
template <typename LookAndFeelType, int slot = 0>
LookAndFeelType& sharedLookAndFeel()
{
    static LookAndFeelType instance;
    return instance;
}

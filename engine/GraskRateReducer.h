#pragma once

// Sample-rate reduction of the grask stage.
class GraskRateReducer
{
public:
    void reset() noexcept {}
};

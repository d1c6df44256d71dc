#pragma once

// The plot geometry that both the pointer rules and the drawing of an LFO panel use.
namespace lfoPanelMetrics
{
inline constexpr float margin = 14.0f;
inline constexpr float plotHeightShare = 0.9f;
} // namespace lfoPanelMetrics

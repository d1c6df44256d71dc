#pragma once

// The fixed web links of the screens, each an https address opened through the desktop opener.
namespace ScreenLinks
{
inline constexpr const char* makerSiteDomain = "quenmoor.com";
inline constexpr const char* makerSiteAddress = "https://quenmoor.com";
inline constexpr const char* communityAddress = "https://discord.gg/quenmoor";
inline constexpr const char* personalSiteDomain = "tobrin.net";
inline constexpr const char* personalSiteAddress = "https://tobrin.net";
inline constexpr const char* contactEmail = "tobrin@quenmoor.com";
} // namespace ScreenLinks

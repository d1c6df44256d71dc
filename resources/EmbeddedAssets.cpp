/*
 * Looks up compiled-in files by symbol name. A table of name hashes, built on first use, narrows
 * the search, and each candidate is confirmed by comparing the whole name.
 */
#include "resources/EmbeddedAssetTable.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace EmbeddedAssets
{
namespace
{
std::uint32_t nameHash (const char* name)
{
    // The hash multiplies by 31 and adds each byte, wrapping modulo 2^32; for "ab" that is
    // 97*31+98 = 3105.
    std::uint32_t h = 0;

    // Bytes are read as signed chars, so those above 127 are sign-extended.
    for (auto p = name; *p != 0; ++p)
        h = h * 31u + static_cast<std::uint32_t> (static_cast<signed char> (*p));

    return h;
}

const std::array<std::uint32_t, resourceCount>& nameHashes()
{
    // The table is built once, the first time a lookup runs, from the names in table order.
    static const auto hashes = []
    {
        std::array<std::uint32_t, resourceCount> h {};

        for (int i = 0; i < resourceCount; ++i)
            h[(size_t) i] = nameHash (resourceNames[i]);

        return h;
    }();

    return hashes;
}
} // namespace

const char* findResource (const char* name, int& size)
{
    size = 0;

    // A null or empty name finds nothing, and size is already 0.
    if (name == nullptr || *name == 0)
        return nullptr;

    const auto h = nameHash (name);
    const auto& hashes = nameHashes();

    // The hash only narrows the search: a different name can share it.
    for (int i = 0; i < resourceCount; ++i)
    {
        if (hashes[(size_t) i] == h && std::strcmp (resourceNames[i], name) == 0)
        {
            size = resourceSizes[i];
            return resourceData[i];
        }
    }

    return nullptr;
}

const char* getOriginalFileName (const char* name)
{
    if (name != nullptr)
        for (int i = 0; i < resourceCount; ++i)
            if (std::strcmp (resourceNames[i], name) == 0)
                return sourceFileNames[i];

    return nullptr;
}
} // namespace EmbeddedAssets

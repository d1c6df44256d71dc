#pragma once

#include "resources/EmbeddedAssets.h"

// The data and byte count columns of the generated table, in table order.
namespace EmbeddedAssets
{
extern const char* const resourceData[resourceCount];
extern const int resourceSizes[resourceCount];
} // namespace EmbeddedAssets

#pragma once

// The files compiled into the program: fonts and artwork. Each file has a data symbol named
// after it with "." replaced by "_" (gear.png is gear_png) and a byte count beside it
// (gear_pngSize); the data ends with one extra zero byte not counted in the size.
#include "EmbeddedAssetSymbols.h"

namespace EmbeddedAssets
{
// Symbol names and file names, in table order.
extern const char* const resourceNames[resourceCount];
extern const char* const sourceFileNames[resourceCount];

// The data of the file whose symbol name is `name`, and its byte count in `size`;
// null and 0 when no file has that symbol name.
const char* findResource (const char* name, int& size);

// The file name belonging to a symbol name, or null.
const char* getOriginalFileName (const char* name);
} // namespace EmbeddedAssets

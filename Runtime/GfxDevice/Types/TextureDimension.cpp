/*
 * Turns a dimension number into a fixed display string, checking the range before indexing.
 */
#include "Runtime/GfxDevice/Types/TextureDimension.h"

const char* GetTextureDimensionName(int dimension)
{
    static const char* const kNames[kTexDimCount] = { "NONE", "1D", "2D", "3D", "cubemap", "any" };
    if (dimension < 0 || dimension >= kTexDimCount)
        return "<invalid>";
    return kNames[dimension];
}

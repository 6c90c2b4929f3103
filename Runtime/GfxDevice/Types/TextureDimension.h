#pragma once

enum TextureDimension
{
    kTexDimNone = 0,
    kTexDim1D,
    kTexDim2D,
    kTexDim3D,
    kTexDimCUBE,
    kTexDimAny, // a texture property that accepts any dimension
    kTexDimCount
};

// "NONE", "1D", "2D", "3D", "cubemap", "any"; "<invalid>" outside the range.
const char* GetTextureDimensionName(int dimension);

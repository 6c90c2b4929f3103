#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

// One fixed-function texture stage of a pass, with its combiner words in the devices' encoding.
struct TextureStage
{
    TextureStage();

    int textureName;    // property name index, -1 until the stage is filled
    int matrixName;     // property name index, -1 for none
    uint32_t colorCombiner;
    uint32_t alphaCombiner;
    ColorPropertyValue constantColor; // resolved against the sheet when the stage is applied
    bool hasConstantColor;
};

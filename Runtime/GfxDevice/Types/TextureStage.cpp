/*
 * Starts a stage with no texture or matrix and a literal zero constant colour, flagged as absent.
 */
#include "Runtime/GfxDevice/Types/TextureStage.h"

TextureStage::TextureStage()
    : textureName(-1), matrixName(-1), colorCombiner(0x1010000), alphaCombiner(0x1050004), hasConstantColor(false)
{
    FloatPropertyValue zero = {0.0f, -1};
    constantColor.r = constantColor.g = constantColor.b = constantColor.a = zero;
    constantColor.ref = -1;
}

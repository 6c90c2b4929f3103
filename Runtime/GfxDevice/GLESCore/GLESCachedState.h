#pragma once

#include <stdint.h>

#include "Runtime/GfxDevice/GfxStateCache.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

// What both GL ES devices last sent to GL alike; -1 (-1000 for polygon offsets) means no value yet.
struct GLESCachedState
{
    // Every value unknown again; the state objects, the device framebuffer and the culling
    // each device keeps are left alone.
    void Forget();

    // Makes state current; false where nothing is to be sent (the same state and alpha
    // reference as now, or no state).
    bool NoteBlendState(const DeviceBlendState* state, float alphaRef);
    // The colour write mask, where it differs from the cached one.
    void ApplyColorMask(int mask);
    // Blending off, where it is on or unknown.
    void SetBlendingOff();
    // Blending on with these factors, sent in one call (separate: with the alpha factors apart)
    // where they changed, and with the operations where separate and the caps have them; off for
    // one-zero factors.
    void ApplyBlend(int src, int dst, int srcAlpha, int dstAlpha, bool separate, int op, int opAlpha);
    // Culling and polygon offset of a raster state; an unknown cull mode turns culling off only
    // where unknownCullTurnsOff, else leaves GL as it is.
    void ApplyRasterState(const DeviceRasterState* state, bool unknownCullTurnsOff);
    // Front faces clockwise unless exactly one of the object's negative scale and the user's flag flips them.
    void SendFrontFace() const;

    unsigned deviceFramebuffer = 0;
    int depthFunc;
    int depthWrite;
    int blending;
    int srcBlend, dstBlend, srcBlendAlpha, dstBlendAlpha;
    int blendOp, blendOpAlpha;
    int alphaFunc;
    float alphaValue;
    int culling;
    uint8_t negativeScale;
    uint8_t userBackface;
    int normalization;
    int scissor;
    float matDiffuse[4], matAmbient[4], matSpecular[4], matEmissive[4];
    float ambient[4];
    float matShininess;
    int colorMaterial;
    float offsetFactor, offsetUnits;
    int colorWriteMask;
    float color[4];
    int activeTextureUnit;
    uint32_t texGenPositionMask;
    uint32_t texGenNormalMask;
    int viewport[4];
    int scissorRect[4];

    GfxStateCache<BlendStateDesc, DeviceBlendState> blendStates;
    GfxStateCache<DepthStateDesc, DeviceDepthState> depthStates;
    GfxStateCache<StencilStateDesc, DeviceStencilState> stencilStates;
    GfxStateCache<RasterStateDesc, DeviceRasterState> rasterStates;
    const DeviceBlendState* currentBlend = nullptr;
    const DeviceDepthState* currentDepth = nullptr;
    const DeviceStencilState* currentStencil = nullptr;
    int currentStencilRef;
    const DeviceRasterState* currentRaster = nullptr;
};

// Fog parameters no value has been sent for.
void ForgetFogParamsGLES(FogParams& fog);

#pragma once

#include <string>

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"

// What the graphics device can do: defaults before any device exists, filled by the device
// factory from the GL context just before the device is made, read-only after that.
struct GraphicsCapabilities
{
    GraphicsCapabilities();

    std::string rendererString;
    std::string vendorString;
    std::string versionString;
    std::string fixedVersionString; // the reported version
    std::string driverVersionString;
    int vendorID;
    int rendererID;
    int shaderCaps;                 // shader level
    float videoMemoryMB;
    int maxLights;
    int maxAnisoLevel;
    int maxTexImageUnits;
    int maxTexCoords;
    int maxTexUnits;                // fixed-function texture stages
    int maxTextureSize;
    int maxCubeMapSize;
    int maxRenderTextureSize;
    int maxMRTs;

    bool hasAnisoFilter;
    bool hasMipLevelBias;
    bool hasMipMaxLevel;
    bool hasFixedFunction;
    bool hasVertexPrograms;
    bool hasShaderShadows;
    bool hasMultiSample;
    bool hasBlendSrcColor;          // source- and destination-colour blend factors
    bool hasSeparateAlphaBlend;
    bool hasBlendOps;               // blend operations other than add
    bool hasTextureLoadOption;
    bool hasMipmappedRenderTextures;
    bool supportsTextureFormat[kTexFormatTotalCount];
    bool supportsRenderTextureFormat[kRTFormatCount];
    bool hasCubeMaps;
    bool has3DTextures;
    int npotLevel;                  // 0 none, 1 restricted, 2 full
    bool hasSRGBReadWrite;
    bool hasRenderToTexture;
    bool hasRenderToCubemap;
    bool hasStencilInDepthTexture;  // packed depth-stencil
    bool hasNativeDepthTexture;
    bool hasNativeShadowMap;
    bool hasNativeDepthTexture2;    // render-texture format 3
    bool hasTwoSidedStencil;
    bool renderLoopOption;
    bool meshOption;

    // Set by the ES 1.1 fill only.
    struct GLESPart
    {
        bool hasVertexArrayObject;
        bool hasDepth24;
        bool isPowerVR;
    } gles;

    // Set by the ES 2.0 fill only.
    struct GLES20Part
    {
        bool hasGLSL;
        int maxAttributes;
        bool hasDepth24;
        bool hasVertexArrayObject;
        bool hasMapbuffer;
        // glBlitFramebuffer: a context of ES 3.0 or later.
        bool hasFramebufferBlit;
        bool isPowerVR;
        bool isPowerVROrAdreno;
        bool needsMultisampleColorMaskWorkaround;
        bool useClientMemoryForDynamicGeometry;
        bool isTegra;
        bool screenManagerOption;
        bool cubemapCameraOption;
        bool renderTextureOption;
        bool meshBatchingOption;
    } gles20;
};

extern GraphicsCapabilities gGraphicsCaps;

// Whether name is a whole token of a blank-separated list; false for a null or empty name, a
// name with a blank, or a null list.
bool HasExtensionToken(const char* extensionList, const char* name);

// The extension test against the current context's GL_EXTENSIONS, read once and kept.
bool QueryGLExtension(const char* name);
// Forgets the kept extension list, for a new context.
void ResetGLExtensionCache();

// Renderer, vendor and version strings, the driver version, the console lines and the memory
// estimate, shared by both fills.
void QueryGLDriverInfo();
// The driver version of a version string: what follows its third blank when the tokens read
// "OpenGL", "ES*", a digit; otherwise "n/a".
std::string ExtractDriverVersion(const std::string& version);
// max(min(P - m, P / 4), m / 16) with P the smallest power of two not below m.
int EstimateGraphicsMemoryMB(int systemMemoryMB);

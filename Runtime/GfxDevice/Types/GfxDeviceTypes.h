#pragma once

#include <stdint.h>
#include <string.h>

#include "Runtime/GfxDevice/Types/TextureFormat.h"

// Renderer kinds of a graphics device.
enum GfxDeviceRenderer
{
    kGfxRendererNull = 4,            // every GPU program text counts as supported
    kGfxRendererOpenGLES = 7,        // the ES 1.1 device
    kGfxRendererOpenGLES20 = 8,      // the ES 2.0 device
    kGfxRendererOpenGLESCompatible = 10, // takes "!!GLES" programs like the ES 2.0 device
};

enum CompareFunction
{
    kFuncDisabled = 0,
    kFuncNever,
    kFuncLess,
    kFuncEqual,
    kFuncLEqual,
    kFuncGreater,
    kFuncNotEqual,
    kFuncGEqual,
    kFuncAlways,
    kFuncCount
};

enum StencilOp
{
    kStencilOpKeep = 0,
    kStencilOpZero,
    kStencilOpReplace,
    kStencilOpIncrSat,
    kStencilOpDecrSat,
    kStencilOpInvert,
    kStencilOpIncrWrap,
    kStencilOpDecrWrap,
    kStencilOpCount
};

// Blend factors.
enum BlendMode
{
    kBlendZero = 0,
    kBlendOne,
    kBlendDstColor,
    kBlendSrcColor,
    kBlendOneMinusDstColor,
    kBlendSrcAlpha,
    kBlendOneMinusSrcColor,
    kBlendDstAlpha,
    kBlendOneMinusDstAlpha,
    kBlendSrcAlphaSaturate,
    kBlendOneMinusSrcAlpha,
    kBlendCount
};

enum BlendOp
{
    kBlendOpAdd = 0,
    kBlendOpSub,
    kBlendOpRevSub,
    kBlendOpMin,
    kBlendOpMax,
    kBlendOpCount
};

enum FogMode
{
    kFogUnknown = -1, // a pass that takes the scene's setting
    kFogDisabled = 0,
    kFogLinear,
    kFogExp,
    kFogExp2,
    kFogModeCount
};

enum CullMode
{
    kCullUnknown = -1,
    kCullOff = 0,
    kCullFront,
    kCullBack,
    kCullCount
};

enum ColorMaterialMode
{
    kColorMatDisabled = 0,
    kColorMatEmission,
    kColorMatAmbientAndDiffuse,
};

// Transform-type bits 1-2 handed to SetNormalizationBackface.
enum NormalizationMode
{
    kNormalizationDisabled = 0,
    kNormalizationScale = 2,
    kNormalizationFull = 4,
};

enum ClearFlags
{
    kGfxClearColor = 1,
    kGfxClearDepth = 2,
    kGfxClearStencil = 4,
    kGfxClearAll = 7,
};

// Immediate-mode primitives.
enum GfxPrimitiveType
{
    kPrimitiveTriangles = 0,
    kPrimitiveTriangleStripDeprecated,
    kPrimitiveQuads,
    kPrimitiveLines,
};

enum ShaderProgramType
{
    kShaderVertex = 0,
    kShaderFragment,
};


enum RenderTextureFormat
{
    kRTFormatARGB32 = 0,
    kRTFormatDepth = 1,
    kRTFormatARGBHalf = 2,
    kRTFormatShadowMap = 3,
    kRTFormatRGB565 = 4,
    kRTFormatARGB4444 = 5,
    kRTFormatARGB1555 = 6,
    kRTFormatDefault = 7,
    kRTFormatDefaultHDR = 9,
    kRTFormatCount = 11,
};

enum DepthBufferFormat
{
    kDepthFormatNone = 0,
    kDepthFormat16 = 1,
    kDepthFormat24 = 2,
};

// Bits of ReloadGraphicsResources.
enum
{
    kReloadRenderTextures = 1,
    kReloadShaders = 2,
    kReloadTextures = 4,
    kReloadAll = 7,
};

// A device texture name from the device's counter; 0 is none.
struct TextureID
{
    TextureID() : m_ID(0) {}
    explicit TextureID(unsigned int id) : m_ID(id) {}
    bool IsValid() const { return m_ID != 0; }
    bool operator==(const TextureID& o) const { return m_ID == o.m_ID; }
    bool operator!=(const TextureID& o) const { return m_ID != o.m_ID; }
    bool operator<(const TextureID& o) const { return m_ID < o.m_ID; }
    unsigned int m_ID;
};

// The first fields of every GL ES device's colour and depth surface records.
struct RenderSurfaceBase
{
    unsigned textureID;    // 0: none
    int width;
    int height;
    uint8_t colorSurface;  // 1 colour, 0 depth
    unsigned renderBuffer; // 0: none
};

// A device-owned colour or depth render surface; null is the back buffer.
struct RenderSurfaceHandle
{
    RenderSurfaceHandle() : object(nullptr) {}
    explicit RenderSurfaceHandle(RenderSurfaceBase* o) : object(o) {}
    bool IsValid() const { return object != nullptr; }
    void Reset() { object = nullptr; }
    bool operator==(const RenderSurfaceHandle& o) const { return object == o.object; }
    bool operator!=(const RenderSurfaceHandle& o) const { return object != o.object; }
    RenderSurfaceBase* object;
};

// State descriptors: the devices key their state objects on the bytes of a descriptor, so every
// constructor zero-fills the whole record before it sets the defaults.
struct BlendStateDesc
{
    BlendStateDesc()
    {
        memset(this, 0, sizeof(*this));
        srcBlend = kBlendOne;
        dstBlend = kBlendZero;
        srcBlendAlpha = kBlendOne;
        dstBlendAlpha = kBlendZero;
        blendOp = kBlendOpAdd;
        blendOpAlpha = kBlendOpAdd;
        renderTargetWriteMask = 15;
        alphaTest = kFuncDisabled;
        alphaToMask = 0;
    }
    int32_t srcBlend;
    int32_t dstBlend;
    int32_t srcBlendAlpha;
    int32_t dstBlendAlpha;
    int32_t blendOp;
    int32_t blendOpAlpha;
    uint8_t renderTargetWriteMask; // 4 bits, 15 = all
    int32_t alphaTest;             // CompareFunction
    uint8_t alphaToMask;
};

struct DepthStateDesc
{
    DepthStateDesc()
    {
        memset(this, 0, sizeof(*this));
        depthWrite = 1;
        depthFunc = kFuncLEqual;
    }
    uint8_t depthWrite;
    int32_t depthFunc;
};

struct StencilStateDesc
{
    StencilStateDesc()
    {
        memset(this, 0, sizeof(*this));
        stencilEnable = 0;
        readMask = 255;
        writeMask = 255;
        stencilFuncFront = kFuncAlways;
        stencilFailOpFront = kStencilOpKeep;
        depthFailOpFront = kStencilOpKeep;
        stencilPassOpFront = kStencilOpKeep;
        stencilFuncBack = kFuncAlways;
        stencilFailOpBack = kStencilOpKeep;
        depthFailOpBack = kStencilOpKeep;
        stencilPassOpBack = kStencilOpKeep;
    }
    uint8_t stencilEnable;
    uint8_t readMask;
    uint8_t writeMask;
    int32_t stencilFuncFront;
    int32_t stencilFailOpFront;
    int32_t depthFailOpFront;
    int32_t stencilPassOpFront;
    int32_t stencilFuncBack;
    int32_t stencilFailOpBack;
    int32_t depthFailOpBack;
    int32_t stencilPassOpBack;
};

struct RasterStateDesc
{
    RasterStateDesc()
    {
        memset(this, 0, sizeof(*this));
        cullMode = kCullBack;
        depthBias = 0;
        slopeScaledDepthBias = 0.0f;
    }
    int32_t cullMode;
    int32_t depthBias;
    float slopeScaledDepthBias;
};

// The immutable state objects the device hands out, one per distinct descriptor; devices derive
// from these to keep their GL form next to the descriptor.
struct DeviceBlendState
{
    explicit DeviceBlendState(const BlendStateDesc& d) : sourceState(d) {}
    virtual ~DeviceBlendState() {}
    BlendStateDesc sourceState;
};

struct DeviceDepthState
{
    explicit DeviceDepthState(const DepthStateDesc& d) : sourceState(d) {}
    virtual ~DeviceDepthState() {}
    DepthStateDesc sourceState;
};

struct DeviceStencilState
{
    explicit DeviceStencilState(const StencilStateDesc& d) : sourceState(d) {}
    virtual ~DeviceStencilState() {}
    StencilStateDesc sourceState;
};

struct DeviceRasterState
{
    explicit DeviceRasterState(const RasterStateDesc& d) : sourceState(d) {}
    virtual ~DeviceRasterState() {}
    RasterStateDesc sourceState;
};

enum LightType
{
    kLightSpot = 0,
    kLightDirectional = 1,
    kLightPoint = 2,
};

// One fixed-function light, as the light component fills it.
struct VertexLightDesc
{
    float position[4];      // w 1 for point and spot lights, 0 for a direction
    float spotDirection[4]; // (1, 0, 0, 0) when not a spot light
    float color[4];
    float range;
    float quadAtten;        // 25 / range^2 for point and spot lights, 0 for directional
    float spotAngle;        // degrees; -1 when not a spot light
    int32_t type;           // LightType
};

struct FogParams
{
    FogParams() : mode(kFogDisabled), start(0.0f), end(0.0f), density(0.0f) { color[0] = color[1] = color[2] = color[3] = 0.0f; }
    int32_t mode; // FogMode
    float color[4];
    float start;
    float end;
    float density;
};

// Where a program takes one of the device matrices; location -1 is unbound.
struct DeviceMatrixBinding
{
    int32_t location;
    int16_t rows;
    int16_t cols;
};

// A float given literally (ref -1) or by the shader property with index ref.
struct FloatPropertyValue
{
    float val;
    int ref;
};

// Four components, or the whole-colour property ref when ref is not -1.
struct ColorPropertyValue
{
    FloatPropertyValue r, g, b, a;
    int ref;
};

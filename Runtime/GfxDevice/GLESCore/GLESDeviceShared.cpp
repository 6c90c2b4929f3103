/*
 * Issues the GL calls that the GL ES devices have in common, as free functions that work on the
 * caller's cached state by reference. Clears and depth changes write back what they did, so those
 * caches keep matching GL. The capability functions fill format tables, and the upload,
 * render-format, anisotropy and stencil code branches on such values in gGraphicsCaps, which must
 * be filled before it runs. A read-back enters through ReadbackIntoImageGLES, which checks the
 * rectangle and picks a path, and ReadPixelsIntoRowsGLES then moves the pixels.
 */
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"

#include <string.h>

#include <algorithm>

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/GLESCore/FormatProbeGLES.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

// The requested buffers are gathered into one mask for a single glClear. If colour and depth are
// requested but colorWritable is false, the mask ends up as GL_DEPTH_BUFFER_BIT alone, and the
// colour mask and blend cache stay untouched.
void ClearSurfaceGLES(uint32_t clearFlags, bool colorWritable, const float color[4], float depth, int stencil,
                      int& colorWriteMask, int& depthWrite, const DeviceBlendState*& currentBlend,
                      const DeviceDepthState*& currentDepth)
{
    if (!colorWritable)
        clearFlags &= ~uint32_t(kGfxClearColor);
    GLbitfield mask = 0;
    if (clearFlags & kGfxClearColor)
    {
        // glClear obeys the colour mask, so a channel masked off would keep its old contents; 15
        // is the cached form of all four channels on. currentBlend is dropped because GL may no
        // longer match the state it points to.
        if (colorWriteMask != 15)
        {
            gGL.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            colorWriteMask = 15;
            currentBlend = nullptr;
        }
        gGL.glClearColor(color[0], color[1], color[2], color[3]);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (clearFlags & kGfxClearDepth)
    {
        // Depth clears obey the depth mask as well, so it has to be open before glClear. Both the
        // write flag and the state pointer are updated, otherwise a later state change could be
        // skipped as already set.
        gGL.glDepthMask(GL_TRUE);
        depthWrite = 1;
        currentDepth = nullptr;
        gGL.glClearDepthf(depth);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (clearFlags & kGfxClearStencil)
    {
        gGL.glClearStencil(stencil);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    gGL.glClear(mask);
}

void ApplyTextureParamsGLES(unsigned target, int filter, int wrap, int anisoLevel, bool hasMipMap)
{
    if (gGraphicsCaps.hasAnisoFilter)
    {
        // GL refuses a level below 1; textures made without one ask for 0.
        gGL.glTexParameteri(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::max(1, std::min(anisoLevel, gGraphicsCaps.maxAnisoLevel)));
    }
    // Wrap 1 clamps and every other value repeats, on both axes alike.
    const GLint wrapMode = wrap == 1 ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    gGL.glTexParameteri(target, GL_TEXTURE_WRAP_S, wrapMode);
    gGL.glTexParameteri(target, GL_TEXTURE_WRAP_T, wrapMode);
    // The clamp keeps the later index into mipFilters within 0 to 2: a filter of 5 becomes 2, and
    // -1 becomes 0.
    filter = std::min(std::max(filter, 0), 2);
    // A mipmap minification filter on a texture with no mip chain makes the texture incomplete in
    // GL, so trilinear comes down to plain linear here.
    if (!hasMipMap && filter == 2)
    {
        gGL.glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gGL.glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        return;
    }
    gGL.glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter == 0 ? GL_NEAREST : GL_LINEAR);
    const GLint mipFilters[3] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    // Filter 1 with mip maps gives GL_LINEAR_MIPMAP_NEAREST, which filters within one level
    // without blending two. Without mip maps, filter 0 gives GL_NEAREST and filter 1 gives
    // GL_LINEAR.
    gGL.glTexParameteri(target, GL_TEXTURE_MIN_FILTER, hasMipMap ? mipFilters[filter] : (filter == 0 ? GL_NEAREST : GL_LINEAR));
}

bool IsDepthRenderFormatGLES(int format)
{
    return format == kRTFormatDepth || format == kRTFormatShadowMap;
}

// GL ES expects the internal format of glTexImage2D to equal its format, so one output serves for
// both arguments.
bool GetColorSurfaceStorageGLES(int format, unsigned& outFormat, unsigned& outType)
{
    switch (format)
    {
    case kRTFormatARGB32: outFormat = GL_RGBA; outType = GL_UNSIGNED_BYTE; return true;
    case kRTFormatRGB565: outFormat = GL_RGB; outType = GL_UNSIGNED_SHORT_5_6_5; return true;
    case kRTFormatARGB4444: outFormat = GL_RGBA; outType = GL_UNSIGNED_SHORT_4_4_4_4; return true;
    case kRTFormatARGB1555: outFormat = GL_RGBA; outType = GL_UNSIGNED_SHORT_5_5_5_1; return true;
    default: outFormat = 0; outType = 0; return false;
    }
}

// Only exact channel sizes match: 5, 6, 5, 0 gives RGB565, while 8, 8, 8, 0 matches none of the
// tests and is reported as ARGB32. The zeros the sizes start from lead to ARGB32 too if GL writes
// nothing.
int ReadFramebufferFormatGLES()
{
    GLint r = 0, g = 0, b = 0, a = 0;
    gGL.glGetIntegerv(GL_RED_BITS, &r);
    gGL.glGetIntegerv(GL_GREEN_BITS, &g);
    gGL.glGetIntegerv(GL_BLUE_BITS, &b);
    gGL.glGetIntegerv(GL_ALPHA_BITS, &a);
    if (r == 4 && g == 4 && b == 4 && a == 4)
        return kRTFormatARGB4444;
    if (r == 5 && g == 5 && b == 5 && a == 1)
        return kRTFormatARGB1555;
    if (r == 5 && g == 6 && b == 5 && a == 0)
        return kRTFormatRGB565;
    return kRTFormatARGB32;
}

// Channels and targets are numbered by separate enums, so the missing mask can't be subtracted
// directly; each channel bit is translated to its target bit. Missing channels other than these
// five leave the mask as it is.
uint32_t DropMissingChannelsGLES(uint32_t targetMask, uint32_t missingChannels)
{
    if (missingChannels & (1u << kShaderChannelVertex))
        targetMask &= ~(1u << kVertexCompVertex);
    if (missingChannels & (1u << kShaderChannelColor))
        targetMask &= ~(1u << kVertexCompColor);
    if (missingChannels & (1u << kShaderChannelNormal))
        targetMask &= ~(1u << kVertexCompNormal);
    if (missingChannels & (1u << kShaderChannelTexCoord0))
        targetMask &= ~(1u << kVertexCompTexCoord0);
    if (missingChannels & (1u << kShaderChannelTexCoord1))
        targetMask &= ~(1u << kVertexCompTexCoord1);
    return targetMask;
}

// The two outputs exclude each other: outUploadCompressed stays true only when a compressed format
// is returned unchanged, and outDecompress is set only when a compressed one is replaced. An
// unsupported uncompressed format gets the fallback with both false.
int ChooseUploadFormatGLES(int format, int internalFormat, int fallback, bool& outUploadCompressed, bool& outDecompress)
{
    outUploadCompressed = IsCompressedTextureFormat(format);
    outDecompress = false;
    // The range test comes first, so that an unknown format number does not index outside the caps
    // table.
    const bool supported = format >= 0 && format < kTexFormatTotalCount && gGraphicsCaps.supportsTextureFormat[format];
    if (internalFormat > 0 && supported)
        return format;
    if (outUploadCompressed)
    {
        outUploadCompressed = false;
        outDecompress = true;
        if (format >= kTexFormatPVRTC_RGB2 && format <= kTexFormatPVRTC_RGBA4)
            ConsolePrintf("WARNING: PVRTC texture format is not supported, decompressing texture\n");
        else if (format >= kTexFormatDXT1 && format <= kTexFormatDXT5)
            ConsolePrintf("WARNING: DXT texture format is not supported, decompressing texture\n");
        else if (format == kTexFormatETC_RGB4)
            ConsolePrintf("WARNING: ETC texture format is not supported, decompressing texture\n");
        else if (format == kTexFormatATC_RGB4 || format == kTexFormatATC_RGBA8)
            ConsolePrintf("WARNING: ATC texture format is not supported, decompressing texture\n");
    }
    return fallback != 0 ? fallback : kTexFormatRGBA32;
}

int ReadbackBytesPerPixelGLES(int format)
{
    switch (format)
    {
    case kTexFormatAlpha8: return 1;
    case kTexFormatRGB24: return 3;
    case kTexFormatRGBA32:
    case kTexFormatARGB32: return 4;
    default: return 0;
    }
}

// The buffer must hold 6 * quadCount indices. Quad 1 starts at vertex 4 and gets 5, 6, 4, 6, 7, 4.
// With 16-bit indices the limit is 16384 quads, whose last vertex is 65535; beyond that the
// numbers wrap to 0.
void FillQuadIndicesGLES(uint16_t* out, int quadCount)
{
    for (int q = 0; q < quadCount; ++q, out += 6)
    {
        const uint16_t v = uint16_t(q * 4);
        out[0] = uint16_t(v + 1);
        out[1] = uint16_t(v + 2);
        out[2] = v;
        out[3] = uint16_t(v + 2);
        out[4] = uint16_t(v + 3);
        out[5] = v;
    }
}

UploadScratchGLES::~UploadScratchGLES()
{
    if (m_Data != nullptr)
        VORNA_FREE(kMemTexture, m_Data);
}

// The buffer grows but does not shrink, so smaller later requests reuse it. Growing frees the old
// block without copying, so earlier contents are lost and pointers from earlier calls become
// invalid. The object keeps ownership, and callers must not free the result.
uint8_t* UploadScratchGLES::Get(size_t size)
{
    if (size > m_Size)
    {
        if (m_Data != nullptr)
            VORNA_FREE(kMemTexture, m_Data);
        m_Data = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemTexture, size, 16));
        m_Size = size;
    }
    return m_Data;
}

void ReadPixelsIntoRowsGLES(int x, int y, int width, int height, unsigned readFormat, unsigned readType, bool direct,
                            int bpp, int rowBytes, int format, uint8_t* destination)
{
    // When the image rows have no padding, they match the packed rows GL writes, and GL can fill
    // the destination itself. This relies on the pack alignment of 1 that ReadbackIntoImageGLES
    // sets beforehand.
    if (direct && rowBytes == width * bpp)
    {
        gGL.glReadPixels(x, y, width, height, readFormat, readType, destination);
        return;
    }

    // GL writes packed rows: wider image rows, or another pixel layout, go through a temporary.
    const int tempBpp = direct ? bpp : 4;
    // Casting width to size_t first makes the whole product size_t, so large rectangles do not
    // overflow int.
    uint8_t* temp = static_cast<uint8_t*>(VORNA_MALLOC_ALIGNED(kMemTexture, size_t(width) * height * tempBpp + 16, 16));
    if (direct)
    {
        gGL.glReadPixels(x, y, width, height, readFormat, readType, temp);
        // Three pixels of 3 bytes in rows of 12 are read as packed rows of 9; each is copied to a
        // multiple of 12, and the 3 bytes after it keep their contents.
        for (int row = 0; row < height; ++row)
            memcpy(destination + size_t(row) * rowBytes, temp + size_t(row) * width * bpp, size_t(width) * bpp);
    }
    else
    {
        // RGBA with unsigned bytes is the pair GL ES accepts for ordinary colour framebuffers, so
        // this path ignores readFormat and readType and leaves the conversion to the blit.
        gGL.glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, temp);
        ImageRef source(width, height, width * 4, kTexFormatRGBA32, temp);
        ImageRef target(width, height, rowBytes, format, destination);
        target.BlitImage(source, kImageBlitCopy);
    }
    VORNA_FREE(kMemTexture, temp);
}

bool ReadbackIntoImageGLES(ImageRef& image, int x, int y, int width, int height, int destX, int destY, int glFormat, int glType)
{
    const int format = image.GetFormat();
    const int bpp = ReadbackBytesPerPixelGLES(format);
    if (bpp == 0)
        return false;
    uint8_t* data = static_cast<uint8_t*>(image.GetImageData());
    // Subtracting the offset from the image size avoids overflow in destX + width. In a
    // 64-pixel-wide image with destX 32, a width of 40 exceeds the remaining 32 and is refused.
    if (data == nullptr || width <= 0 || height <= 0 || destX < 0 || destY < 0 || width > image.GetWidth() - destX ||
        height > image.GetHeight() - destY)
    {
        LogStringMode(Format("Read-back rectangle %dx%d at (%d, %d) does not fit into a %dx%d image", width, height, destX, destY,
                             image.GetWidth(), image.GetHeight()), kError);
        return false;
    }
    // GL's default alignment of 4 would pad a 9-byte row to 12, which breaks the packed-row
    // arithmetic in ReadPixelsIntoRowsGLES. The setting stays at 1 afterwards.
    gGL.glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const int rowBytes = image.GetRowBytes();
    // With rows of 256 bytes and 4 bytes per pixel, destination (3, 2) starts at 2 * 256 + 3 * 4 =
    // 524.
    uint8_t* destination = data + size_t(destY) * rowBytes + size_t(destX) * bpp;
    bool direct = format == kTexFormatRGBA32;
    // Besides RGBA with unsigned bytes, GL ES reads in one further format and type that the
    // implementation chooses, so Alpha8 and RGB24 are direct only if that pair equals the image's
    // own. ARGB32 skips the query and goes through the blit.
    if (!direct && format != kTexFormatARGB32)
    {
        GLint readFormat = 0, readType = 0;
        gGL.glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &readFormat);
        gGL.glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &readType);
        direct = readFormat == glFormat && readType == glType;
    }
    const GLenum readFormat = format == kTexFormatRGBA32 ? GL_RGBA : GLenum(glFormat);
    const GLenum readType = format == kTexFormatRGBA32 ? GL_UNSIGNED_BYTE : GLenum(glType);
    ReadPixelsIntoRowsGLES(x, y, width, height, readFormat, readType, direct, bpp, rowBytes, format, destination);
    return true;
}

void LogInvalidTexCoordSetGLES()
{
    ErrorString("Invalid unit for texcoord");
}

int SupportedRenderFormatGLES(int format)
{
    // Negative and too large numbers are caught before the table is indexed, and get ARGB32 like
    // an unsupported format.
    if (format < 0 || format >= kRTFormatCount || !gGraphicsCaps.supportsRenderTextureFormat[format])
        return kRTFormatARGB32;
    return format;
}

void ApplyStencilStateGLES(const StencilStateDesc& d, const unsigned front[4], const unsigned back[4], int stencilRef)
{
    if (d.stencilEnable)
        gGL.glEnable(GL_STENCIL_TEST);
    else
        gGL.glDisable(GL_STENCIL_TEST);
    // Entry 0 is the compare function; entries 1 to 3 follow the argument order of glStencilOp:
    // stencil fail, depth fail, pass. The reference and both masks are shared by the two faces.
    if (gGraphicsCaps.hasTwoSidedStencil)
    {
        gGL.glStencilFuncSeparate(GL_FRONT, front[0], stencilRef, d.readMask);
        gGL.glStencilOpSeparate(GL_FRONT, front[1], front[2], front[3]);
        gGL.glStencilFuncSeparate(GL_BACK, back[0], stencilRef, d.readMask);
        gGL.glStencilOpSeparate(GL_BACK, back[1], back[2], back[3]);
    }
    else
    {
        gGL.glStencilFunc(front[0], stencilRef, d.readMask);
        gGL.glStencilOp(front[1], front[2], front[3]);
    }
    gGL.glStencilMask(d.writeMask);
}

int QueryIntegerGLES(unsigned name, int fallback)
{
    GLint value = fallback;
    gGL.glGetIntegerv(name, &value);
    return value;
}

void FillSharedCapsGLES(GraphicsCapabilities& caps)
{
    QueryGLDriverInfo();
    caps.maxMRTs = 1;
    caps.hasAnisoFilter = QueryGLExtension("GL_EXT_texture_filter_anisotropic");
    // The limit is asked for only with the extension, because GL does not know the name otherwise.
    // The value 1 means no anisotropy.
    caps.maxAnisoLevel = caps.hasAnisoFilter ? QueryIntegerGLES(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, 1) : 1;
    caps.hasMipLevelBias = QueryGLExtension("GL_EXT_texture_lod_bias");
    caps.hasMipMaxLevel = QueryGLExtension("GL_APPLE_texture_max_level");
    caps.hasFixedFunction = true;
    caps.hasBlendSrcColor = true;
    caps.hasTextureLoadOption = false;
    caps.hasMipmappedRenderTextures = false;
    caps.hasSRGBReadWrite = false;
    caps.has3DTextures = false;
    caps.hasNativeDepthTexture2 = false;
    caps.renderLoopOption = false;
    caps.meshOption = false;

    // This loop writes the whole table, so the extension results below must come after it or they
    // would be overwritten.
    for (int f = 0; f < kTexFormatTotalCount; ++f)
        caps.supportsTextureFormat[f] = f <= 4 || f == 6 || f == 7;
    const bool pvrtc = QueryGLExtension("GL_IMG_texture_compression_pvrtc");
    for (int f = kTexFormatPVRTC_RGB2; f <= kTexFormatPVRTC_RGBA4; ++f)
        caps.supportsTextureFormat[f] = pvrtc;
    caps.supportsTextureFormat[kTexFormatETC_RGB4] = QueryGLExtension("GL_OES_compressed_ETC1_RGB8_texture");
    // Either extension name is enough to enable both ATC formats.
    const bool atc = QueryGLExtension("GL_AMD_compressed_ATC_texture") || QueryGLExtension("GL_ATI_texture_compression_atitc");
    caps.supportsTextureFormat[kTexFormatATC_RGB4] = atc;
    caps.supportsTextureFormat[kTexFormatATC_RGBA8] = atc;
}

// caps.hasRenderToTexture must be set before the call. Without it the function returns before any
// probe, leaving ARGB32 false and the two default entries as the loop set them.
void FillRenderTextureFormatCapsGLES(GraphicsCapabilities& caps, const FramebufferCallsGLES& framebufferCalls)
{
    for (int f = 0; f < kRTFormatCount; ++f)
        caps.supportsRenderTextureFormat[f] = f == kRTFormatDefault || f == kRTFormatDefaultHDR;
    caps.supportsRenderTextureFormat[kRTFormatARGB32] = caps.hasRenderToTexture;
    if (!caps.hasRenderToTexture)
        return;
    FormatProbeGLES probe(framebufferCalls);
    caps.supportsRenderTextureFormat[kRTFormatRGB565] = probe.Probe(GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
    caps.supportsRenderTextureFormat[kRTFormatARGB4444] = probe.Probe(GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
    caps.supportsRenderTextureFormat[kRTFormatARGB1555] = probe.Probe(GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1);
}

// The key must differ whenever testOff or glFunc differs, since a change under an equal key goes
// unnoticed. Writes are cached apart from it, so switching only them costs one glDepthMask. A
// cachedWrite that is neither 0 nor 1 forces that call.
void ApplyDepthStateGLES(int key, bool testOff, unsigned glFunc, bool write, int& cachedKey, int& cachedWrite)
{
    if (key != cachedKey)
    {
        if (testOff)
            gGL.glDisable(GL_DEPTH_TEST);
        else
        {
            gGL.glDepthFunc(glFunc);
            gGL.glEnable(GL_DEPTH_TEST);
        }
        cachedKey = key;
    }
    const int writeFlag = write ? 1 : 0;
    if (writeFlag != cachedWrite)
    {
        gGL.glDepthMask(writeFlag ? GL_TRUE : GL_FALSE);
        cachedWrite = writeFlag;
    }
}

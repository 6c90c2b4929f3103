/*
 * Fills gGraphicsCaps for the ES 2.0 device from GL limits, extension names, and the renderer and
 * version strings. InitGLES20Caps lets the shared code fill its part first and then overwrites or
 * adds what differs on ES 2.0, so the order of the steps matters. It needs a current context, as
 * the limits are read from GL.
 */
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

#include <string.h>

#include <algorithm>

#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/GfxDevice/GLESCore/FormatProbeGLES.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"

namespace
{
bool RendererContains(const char* what)
{
    // The match is case-sensitive and finds the text anywhere in the renderer string.
    return gGraphicsCaps.rendererString.find(what) != std::string::npos;
}

// The context's major version from its version string ("OpenGL ES 3.2 ..."), at least major.
bool ContextVersionAtLeast(int major)
{
    const std::string& version = gGraphicsCaps.versionString;
    const std::string prefix = "OpenGL ES ";
    if (version.compare(0, prefix.size(), prefix) != 0 || version.size() <= prefix.size())
        return false;
    // Only one digit is read: "OpenGL ES 3.2" gives 3, which passes for 2 or 3 and fails for 4. A
    // string with another prefix, such as "OpenGL ES-CM 1.1", has already returned false.
    const char digit = version[prefix.size()];
    return digit >= '0' && digit <= '9' && digit - '0' >= major;
}
}

void InitGLES20Caps()
{
    GraphicsCapabilities& caps = gGraphicsCaps;
    FillSharedCapsGLES(caps);

    caps.shaderCaps = 30;
    caps.maxLights = 4;
    // Kept between 1 and 8, so a driver reporting 32 units gives 8 and one reporting 0 gives 1.
    // The same number serves for images, coordinates and units.
    const int units = std::min(std::max(QueryIntegerGLES(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, 8), 1), 8);
    caps.maxTexImageUnits = units;
    caps.maxTexCoords = units;
    caps.maxTexUnits = units;
    caps.maxTextureSize = QueryIntegerGLES(GL_MAX_TEXTURE_SIZE, caps.maxTextureSize);
    caps.maxCubeMapSize = QueryIntegerGLES(GL_MAX_CUBE_MAP_TEXTURE_SIZE, caps.maxCubeMapSize);
    caps.maxRenderTextureSize = QueryIntegerGLES(GL_MAX_RENDERBUFFER_SIZE, caps.maxRenderTextureSize);
    caps.hasVertexPrograms = true;
    caps.hasShaderShadows = true;
    caps.hasMultiSample = QueryGLExtension("GL_APPLE_framebuffer_multisample");
    caps.hasSeparateAlphaBlend = true;
    caps.hasBlendOps = QueryGLExtension("GL_EXT_blend_minmax");
    // The conditional applies to both extension checks together. Level 1 is the base of ES 2.0,
    // which allows non-power-of-two textures only with clamping and without mipmaps; either
    // extension lifts that to 2.
    caps.npotLevel = QueryGLExtension("GL_OES_texture_npot") || QueryGLExtension("GL_ARB_texture_non_power_of_two") ? 2 : 1;
    caps.hasRenderToTexture = true;
    caps.hasCubeMaps = true;
    caps.hasRenderToCubemap = true;
    const bool packedDepthStencil = QueryGLExtension("GL_OES_packed_depth_stencil");
    caps.hasStencilInDepthTexture = packedDepthStencil;
    caps.hasTwoSidedStencil = packedDepthStencil;

    // The s3tc extension covers all three DXT formats; without it, each one is enabled by its own
    // extension.
    const bool s3tc = QueryGLExtension("GL_EXT_texture_compression_s3tc");
    caps.supportsTextureFormat[kTexFormatBGRA32] = QueryGLExtension("GL_APPLE_texture_format_BGRA8888");
    caps.supportsTextureFormat[kTexFormatDXT1] = s3tc || QueryGLExtension("GL_EXT_texture_compression_dxt1");
    caps.supportsTextureFormat[kTexFormatDXT3] = s3tc || QueryGLExtension("GL_CHROMIUM_texture_compression_dxt3");
    caps.supportsTextureFormat[kTexFormatDXT5] = s3tc || QueryGLExtension("GL_CHROMIUM_texture_compression_dxt5");

    const bool depthTexture = QueryGLExtension("GL_OES_depth_texture") || QueryGLExtension("GL_GOOGLE_depth_texture");
    FillRenderTextureFormatCapsGLES(caps, FramebufferCallsGLES::FromTable(false));
    // Set after the render texture formats are filled in, so that the depth entry follows the
    // depth texture extension.
    caps.supportsRenderTextureFormat[kRTFormatDepth] = depthTexture;
    caps.hasNativeDepthTexture = depthTexture;
    caps.hasNativeShadowMap = depthTexture && packedDepthStencil;

    // The ES 1.1 part is cleared so that code testing its flags, such as hasVertexArrayObject,
    // sees them off on this device.
    memset(&caps.gles, 0, sizeof(caps.gles));
    GraphicsCapabilities::GLES20Part& es2 = caps.gles20;
    memset(&es2, 0, sizeof(es2));
    es2.hasGLSL = true;
    es2.maxAttributes = QueryIntegerGLES(GL_MAX_VERTEX_ATTRIBS, 16);
    es2.hasDepth24 = QueryGLExtension("GL_OES_depth24");
    es2.hasVertexArrayObject = QueryGLExtension("GL_OES_vertex_array_object");
    es2.hasMapbuffer = QueryGLExtension("GL_OES_mapbuffer");
    // Framebuffer blits are core from ES 3.0, so both the context version and a loaded entry point
    // are required.
    es2.hasFramebufferBlit = ContextVersionAtLeast(3) && gGL.glBlitFramebuffer != nullptr;
    es2.isPowerVR = RendererContains("PowerVR");
    es2.isPowerVROrAdreno = RendererContains("PowerVR") || RendererContains("Adreno");
    es2.needsMultisampleColorMaskWorkaround = GetDeviceGeneration() == 10 && IsOSVersionInRange("4.3", "5.0");
    es2.useClientMemoryForDynamicGeometry = true;
    es2.isTegra = RendererContains("Tegra");
}

#pragma once

// What the ES 1.1 and ES 2.0 devices do alike: clears, state-object words, upload scratch and
// read-back rows.

#include <stddef.h>
#include <stdint.h>

struct DeviceBlendState;
struct GraphicsCapabilities;
struct FramebufferCallsGLES;
struct DeviceDepthState;
struct StencilStateDesc;
class ImageRef;

// Clears the current surface with full colour and depth writes, noting them in the device's
// cache; the colour is left alone when the colour target takes no writes.
void ClearSurfaceGLES(uint32_t clearFlags, bool colorWritable, const float color[4], float depth, int stencil,
                      int& colorWriteMask, int& depthWrite, const DeviceBlendState*& currentBlend,
                      const DeviceDepthState*& currentDepth);

// The depth test (off, or on with glFunc) where its cache key changed, and the depth writes.
void ApplyDepthStateGLES(int key, bool testOff, unsigned glFunc, bool write, int& cachedKey, int& cachedWrite);

// Stencil test, function, operations and write mask of a state; both faces apart where the caps
// have two-sided stencil (never on ES 1.1), else the front's.
void ApplyStencilStateGLES(const StencilStateDesc& d, const unsigned front[4], const unsigned back[4], int stencilRef);

// Anisotropy, wrap and filter of the texture bound to target on the active unit; filter 0 point,
// 1 bilinear, 2 trilinear (bilinear without mip maps).
void ApplyTextureParamsGLES(unsigned target, int filter, int wrap, int anisoLevel, bool hasMipMap);

// Render-texture formats that render depth only, with no colour written.
bool IsDepthRenderFormatGLES(int format);
// Internal format (also the format) and type of a colour render texture; false, and 0s, when
// there is none.
bool GetColorSurfaceStorageGLES(int format, unsigned& outFormat, unsigned& outType);
// The render-texture format of the framebuffer bound now, from its channel sizes.
int ReadFramebufferFormatGLES();

// The render-texture format itself where the caps list it, else ARGB32.
int SupportedRenderFormatGLES(int format);

// The GL integer, or fallback where GL leaves it alone.
int QueryIntegerGLES(unsigned name, int fallback);
// The driver's strings, then the caps both GL ES devices fill alike: multiple render targets, anisotropy, mip bias and max
// level, the fixed-function and blend flags, the options GL ES lacks, and the texture formats
// every GL ES context or one of its extensions uploads (uncompressed, PVRTC, ETC and ATC).
void FillSharedCapsGLES(GraphicsCapabilities& caps);
// The render-texture formats: the defaults, ARGB32 and, probed through the framebuffer calls,
// 565, 4444 and 1555 where the caps render to textures.
void FillRenderTextureFormatCapsGLES(GraphicsCapabilities& caps, const FramebufferCallsGLES& framebufferCalls);

// A channel assignment's target mask without the targets of the channels the mesh lacks.
uint32_t DropMissingChannelsGLES(uint32_t targetMask, uint32_t missingChannels);

// The format a texture goes up in: its own where the device has a GL form (internalFormat above
// 0) and the caps allow it, otherwise the form's fallback (RGBA32 without one), decoded when the
// texture is compressed.
int ChooseUploadFormatGLES(int format, int internalFormat, int fallback, bool& outUploadCompressed, bool& outDecompress);
// Two triangles per quad of four vertices, (1, 2, 0) and (2, 3, 0), for quadCount quads.
void FillQuadIndicesGLES(uint16_t* out, int quadCount);

// The error of an immediate-mode texture coordinate for a set that does not exist.
void LogInvalidTexCoordSetGLES();

// Bytes per pixel of the image formats a read-back fills; 0 for the others.
int ReadbackBytesPerPixelGLES(int format);

// One scratch buffer per upload: sized by the first (largest) level that needs it.
class UploadScratchGLES
{
public:
    UploadScratchGLES() : m_Data(nullptr), m_Size(0) {}
    ~UploadScratchGLES();
    UploadScratchGLES(const UploadScratchGLES&) = delete;
    UploadScratchGLES& operator=(const UploadScratchGLES&) = delete;

    uint8_t* Get(size_t size);

private:
    uint8_t* m_Data;
    size_t m_Size;
};

// Reads a rectangle into rows rowBytes apart. Direct: GL hands the image's own layout as
// readFormat/readType; otherwise GL's RGBA32 is blitted into the image's format.
void ReadPixelsIntoRowsGLES(int x, int y, int width, int height, unsigned readFormat, unsigned readType, bool direct,
                            int bpp, int rowBytes, int format, uint8_t* destination);
// Reads the rectangle at (x, y) into the image at (destX, destY), directly where GL reads in the
// image's own GL form (glFormat, glType), else through RGBA32. False for a format a read-back does
// not fill, and, with an error logged, for a rectangle the image cannot hold.
bool ReadbackIntoImageGLES(ImageRef& image, int x, int y, int width, int height, int destX, int destY, int glFormat, int glType);

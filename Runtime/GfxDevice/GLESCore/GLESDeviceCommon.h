/*
 * Supplies the GfxDevice calls for a device class that passes itself as the template argument, so
 * that its cache, batch and constants are reached by a static cast. State objects come from the
 * caches in the device's state and are then made current by the setters, several of which skip GL
 * when nothing changed. Surface and texture calls are forwarded through the device's tables.
 * Immediate-mode calls fill in a current vertex, ImmediateVertex appends a copy, and the device's
 * ImmediateEnd draws the batch. A device finishes its start-up with StartDevice, which invalidates
 * the cached state.
 */
#pragma once

#include <string.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GLESCore/GLESDepthState.h"
#include "Runtime/GfxDevice/GLESCore/GLESDeviceShared.h"
#include "Runtime/GfxDevice/GLESCore/GLESStencilState.h"
#include "Runtime/GfxDevice/GLESCore/ImmediateBatchGLES.h"
#include "Runtime/GfxDevice/GLESCore/RenderSurfacesGLES.h"
#include "Runtime/GfxDevice/GLESCore/ScreenSurface.h"
#include "Runtime/GfxDevice/GLESCore/TextureUploadGLES.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"

// One device's own render-surface calls and upload rules, which the shared forwarders use.
struct GLESSurfaceCalls
{
    // Both pointers are followed without a check, so each device has to fill them in.
    const RenderSurfaceCallsGLES* surfaces;
    const TextureUploadRulesGLES* uploads;
};

// The calls both GL ES devices make alike over their own state cache (Device::m_State, a
// GLESCachedState with the device's texture units and dynamic buffer), their own front-face update
// and device framebuffer, their surface calls (Device::kSurfaceCalls), their state-object records
// (Device::BlendStateType, Device::NewDepthState and Device::NewStencilState; whether an unknown
// cull mode turns culling off, Device::kUnknownCullTurnsOff), buffers (Device::VBOType,
// Device::DynamicVBOType) and immediate-mode batch (Device::m_ImmediateBatch, drawn by the device's
// ImmediateEnd once it holds Device::kImmediateBatchVertices; Device::ImmediateTexCoordSets).
template<class Device>
class GLESDeviceCommon : public GfxDevice
{
public:
    void SetUserBackfaceMode(bool enable) override
    {
        // Stored as exactly 0 or 1, because SendFrontFace compares this flag with negativeScale
        // for equality.
        const uint8_t flag = enable ? 1 : 0;
        if (State().userBackface == flag)
            return;
        State().userBackface = flag;
        static_cast<Device*>(this)->ApplyFrontFace();
    }

    void Clear(uint32_t clearFlags, const float color[4], float depth, int stencil) override
    {
        // glClear obeys GL's colour and depth write masks, so the cached masks and the current
        // state objects go along with the request.
        ClearSurfaceGLES(clearFlags, Device::kSurfaceCalls.surfaces->binding->IsColorWritable(), color, depth, stencil,
                         State().colorWriteMask,
                         State().depthWrite, State().currentBlend, State().currentDepth);
    }

    DeviceBlendState* CreateBlendState(const BlendStateDesc& state) override
    {
        return State().blendStates.FindOrCreate(state, [](const BlendStateDesc& d) { return new typename Device::BlendStateType(d); });
    }

    DeviceDepthState* CreateDepthState(const DepthStateDesc& state) override
    {
        // NewDepthState has to return a GLESDepthState: SetDepthState casts to that type without a
        // check.
        return State().depthStates.FindOrCreate(state, &Device::NewDepthState);
    }

    DeviceStencilState* CreateStencilState(const StencilStateDesc& state) override
    {
        // The same holds for NewStencilState and GLESStencilState in SetStencilState.
        return State().stencilStates.FindOrCreate(state, &Device::NewStencilState);
    }

    DeviceRasterState* CreateRasterState(const RasterStateDesc& state) override
    {
        return State().rasterStates.FindOrCreate(state, [](const RasterStateDesc& d) { return new DeviceRasterState(d); });
    }

    void SetRasterState(const DeviceRasterState* state) override { State().ApplyRasterState(state, Device::kUnknownCullTurnsOff); }

    void SetDepthState(const DeviceDepthState* state) override
    {
        // Compared by address, not by content. A null state becomes current without a GL call, so
        // GL keeps the previous depth settings and depthFunc and depthWrite still describe them.
        if (state == State().currentDepth)
            return;
        State().currentDepth = state;
        if (state == nullptr)
            return;
        const auto& depth = static_cast<const GLESDepthState&>(*state);
        ApplyDepthStateGLES(depth.CacheKey(), depth.TestOff(), depth.glFunc, depth.sourceState.depthWrite, State().depthFunc,
                            State().depthWrite);
    }

    void SetStencilState(const DeviceStencilState* state, int stencilRef) override
    {
        // The reference value belongs to the comparison, since it is sent together with the state:
        // the same object with reference 1 and then 2 is applied twice.
        if (state == State().currentStencil && stencilRef == State().currentStencilRef)
            return;
        State().currentStencil = state;
        if (state == nullptr)
            return;
        const auto& st = static_cast<const GLESStencilState&>(*state);
        const StencilStateDesc& d = st.sourceState;
        ApplyStencilStateGLES(d, st.glFront, st.glBack, stencilRef);
        State().currentStencilRef = stencilRef;
    }

    // The inverted-projection and sRGB switches are accepted without effect and read back as
    // false.
    void SetInvertProjectionMatrix(bool) override {}
    bool GetInvertProjectionMatrix() const override { return false; }
    void SetSRGBWrite(bool) override {}
    bool GetSRGBWrite() override { return false; }
    void DestroySubProgram(SubProgram* subprogram) override { DeleteSubProgram(subprogram); }
    void BeginFrame() override {}
    void EndFrame() override {}
    bool IsValidState() override { return true; }

    VBO* CreateVBO() override
    {
        VBO* vbo = new typename Device::VBOType();
        // DeleteVBO is the counterpart: it takes the buffer off this list before freeing it, so a
        // plain delete would leave a stale entry.
        AddVBOToList(vbo);
        return vbo;
    }

    DynamicVBO& GetDynamicVBO() override
    {
        // Made on the first request; later calls return the same object, which nothing in this
        // template frees.
        if (State().dynamicVBO == nullptr)
            State().dynamicVBO = new typename Device::DynamicVBOType();
        return *State().dynamicVBO;
    }

    void SetViewport(int x, int y, int width, int height) override
    {
        // Sent to GL each time; the copy exists so that GetViewport can answer without querying
        // GL. Forget zeroes it, so GetViewport gives zeros from then until the next SetViewport.
        State().viewport[0] = x;
        State().viewport[1] = y;
        State().viewport[2] = width;
        State().viewport[3] = height;
        gGL.glViewport(x, y, width, height);
    }

    void GetViewport(int* outValues) const override { memcpy(outValues, State().viewport, sizeof(State().viewport)); }

    void SetScissorRect(int x, int y, int width, int height) override
    {
        // An unknown state (-1) also enables the test here, while IsScissorEnabled counts it as
        // off. Only the enable is cached; the rectangle is sent on each call.
        if (State().scissor != 1)
        {
            gGL.glEnable(GL_SCISSOR_TEST);
            State().scissor = 1;
        }
        State().scissorRect[0] = x;
        State().scissorRect[1] = y;
        State().scissorRect[2] = width;
        State().scissorRect[3] = height;
        gGL.glScissor(x, y, width, height);
    }

    void GetScissorRect(int values[4]) const override { memcpy(values, State().scissorRect, sizeof(State().scissorRect)); }
    bool IsScissorEnabled() const override { return State().scissor == 1; }

    void DeleteVBO(VBO* vbo) override
    {
        if (vbo == nullptr)
            return;
        RemoveVBOFromList(vbo);
        delete vbo;
    }

    bool CaptureScreenshot(int left, int bottom, int width, int height, uint8_t* rgba32) override
    {
        // Rows arrive bottom row first, at 4 bytes a pixel: 100 x 50 pixels need 20000 bytes in
        // rgba32. The result is true whatever GL reports.
        gGL.glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba32);
        return true;
    }

    RenderSurfaceHandle CreateRenderColorSurface(TextureID textureID, int width, int height, int format, uint32_t flags) override
    {
        // Called for its effect, with the result unused, and ahead of the surface call, as in the
        // other functions that create, bind or grab surfaces. Keep that order.
        Self().GetDeviceFramebuffer();
        return Device::kSurfaceCalls.surfaces->createColor(textureID, width, height, format, flags);
    }

    RenderSurfaceHandle CreateRenderDepthSurface(TextureID textureID, int width, int height, int depthFormat, uint32_t) override
    {
        Self().GetDeviceFramebuffer();
        return Device::kSurfaceCalls.surfaces->createDepth(textureID, width, height, depthFormat);
    }

    void DestroyRenderSurface(RenderSurfaceHandle& handle) override
    {
        if (!handle.IsValid())
            return;
        Device::kSurfaceCalls.surfaces->destroy(handle);
        // Dropping the cached state after the destroy call makes later setters send their values
        // again instead of relying on earlier ones.
        InvalidateState();
    }

    void SetRenderTarget(int count, RenderSurfaceHandle* colorHandles, RenderSurfaceHandle depthHandle, int face) override
    {
        Self().GetDeviceFramebuffer();
        // Only the first colour handle is used. A count of 0 or a null array gives a default
        // handle.
        const RenderSurfaceHandle color = count > 0 && colorHandles != nullptr ? colorHandles[0] : RenderSurfaceHandle();
        if (Device::kSurfaceCalls.surfaces->setTarget(color, depthHandle, face))
            State().currentBlend = nullptr;
    }

    RenderSurfaceHandle GetActiveRenderColorSurface(int index) override
    {
        return index == 0 ? RenderSurfaceHandle(Device::kSurfaceCalls.surfaces->binding->color) : RenderSurfaceHandle();
    }

    RenderSurfaceHandle GetActiveRenderDepthSurface() override
    {
        return RenderSurfaceHandle(Device::kSurfaceCalls.surfaces->binding->depth);
    }

    bool GrabIntoRenderTexture(RenderSurfaceHandle color, RenderSurfaceHandle depth, int x, int y, int width, int height) override
    {
        Self().GetDeviceFramebuffer();
        // Without a colour surface in the handle nothing is copied, and the result is still true.
        if (RenderColorSurfaceGLES* target = AsColorSurfaceGLES(color.object))
            Device::kSurfaceCalls.surfaces->grab(target, depth, x, y, width, height);
        return true;
    }

    void UploadTexture2D(TextureID texture, TextureDimension dimension, const uint8_t* srcData, int srcSize, int width,
                         int height, int format, int mipCount, uint32_t, int skipMipLevels) override
    {
        UploadTexture2DWithGLES(*Device::kSurfaceCalls.uploads, texture, dimension, srcData, srcSize, width, height, format,
                                mipCount, skipMipLevels);
    }

    void UploadTextureSubData2D(TextureID texture, const uint8_t* srcData, int mipLevel, int x, int y, int width, int height,
                                int format) override
    {
        UploadTextureSubData2DWithGLES(*Device::kSurfaceCalls.uploads, texture, srcData, mipLevel, x, y, width, height, format);
    }

    bool ReadbackImage(ImageRef& image, int left, int bottom, int width, int height, int destX, int destY) override
    {
        return ReadbackImageWithGLES(*Device::kSurfaceCalls.uploads, image, left, bottom, width, height, destX, destY);
    }

    int GetDefaultRTFormat() const override
    {
        // Follows the colour surface bound at the moment, so the answer can change with the render
        // target; the HDR variant gives the same one.
        return SupportedRenderFormatGLES(Device::kSurfaceCalls.surfaces->binding->ColorFormat());
    }

    int GetDefaultHDRRTFormat() const override { return GetDefaultRTFormat(); }

    void PresentFrame() override { PresentToScreen(); }
    void FinishRendering() override { gGL.glFinish(); }

    void DeleteTexture(TextureID texture) override
    {
        const GLuint name = texture.m_ID;
        gGL.glDeleteTextures(1, &name);
        // GL may hand a deleted name out again, and a unit still caching it would take the new
        // texture for one already bound. The loop visits all units because one texture can sit on
        // several.
        for (int i = 0; i < TextureUnits(); ++i)
        {
            if (State().textures[i].texID == int(texture.m_ID))
                ResetTextureUnit(i);
        }
    }

    void ActivateTextureUnit(int unit)
    {
        if (State().activeTextureUnit == unit)
            return;
        gGL.glActiveTexture(GL_TEXTURE0 + GLenum(unit));
        State().activeTextureUnit = unit;
    }

    void ResetTextureUnit(int unit)
    {
        if (unit < 0 || unit >= TextureUnits())
            return;
        State().textures[unit].Reset();
        // Has to follow Reset, as the masks are worked out from the unit's fields.
        UpdateTexGenMasks(unit);
    }

    // Notes which units' texture generation reads positions and normals.
    void UpdateTexGenMasks(int unit)
    {
        if (unit < 0 || unit >= TextureUnits())
            return;
        // Unit 2 has bit 4: if it stops needing positions, a mask of 5 becomes 1 and unit 0 keeps
        // its bit.
        const uint32_t bit = 1u << unit;
        const auto& u = State().textures[unit];
        State().texGenPositionMask = u.needsPosition ? (State().texGenPositionMask | bit) : (State().texGenPositionMask & ~bit);
        State().texGenNormalMask = u.needsNormal ? (State().texGenNormalMask | bit) : (State().texGenNormalMask & ~bit);
    }

    void ImmediateBegin(GfxPrimitiveType type) override
    {
        Batch().mode = type;
        // Only the vertices go; the current normal, colour and texture coordinates carry over into
        // the new batch.
        Batch().vertices.clear();
    }

    void ImmediateVertex(float x, float y, float z) override
    {
        const size_t n = Batch().vertices.size();
        // A full batch is drawn before the next vertex is added, but only on a whole primitive.
        // With a limit of 256, triangles go on to 258 vertices (86 x 3), as 256 would split one,
        // while quads are drawn at 256.
        if (n > size_t(Device::kImmediateBatchVertices) - 1 && n % (Batch().mode == kPrimitiveTriangles ? 3 : 4) == 0)
        {
            // Read before ImmediateEnd, so the restarted batch has the same mode whatever that
            // call does to the batch.
            const int mode = Batch().mode;
            ImmediateEnd();
            ImmediateBegin(GfxPrimitiveType(mode));
        }
        Batch().current.position[0] = x;
        Batch().current.position[1] = y;
        Batch().current.position[2] = z;
        Batch().vertices.push_back(Batch().current);
    }

    void ImmediateNormal(float x, float y, float z) override
    {
        // Like colours and texture coordinates, this changes only the current vertex: vertices
        // already appended keep theirs, and later ones share it until it is set again.
        Batch().current.normal[0] = x;
        Batch().current.normal[1] = y;
        Batch().current.normal[2] = z;
    }

    void ImmediateColor(float r, float g, float b, float a) override
    {
        uint8_t* c = Batch().current.color;
        c[0] = Batch().ColorByte(r);
        c[1] = Batch().ColorByte(g);
        c[2] = Batch().ColorByte(b);
        c[3] = Batch().ColorByte(a);
    }

    void ImmediateTexCoordAll(float x, float y, float z) override
    {
        // The device decides how many sets are filled, whereas ImmediateTexCoord accepts any set
        // from 0 to 7.
        const int sets = Self().ImmediateTexCoordSets();
        for (int i = 0; i < sets; ++i)
            Batch().SetTexCoord(i, x, y, z);
    }

    void ImmediateTexCoord(int unit, float x, float y, float z) override
    {
        // An index out of range is logged and leaves the current vertex unchanged.
        if (unit < 0 || unit >= 8)
        {
            LogInvalidTexCoordSetGLES();
            return;
        }
        Batch().SetTexCoord(unit, x, y, z);
    }

protected:
    // Notes whether the object's scale flips its faces, updating the front face where that changed.
    void SetNegativeScale(bool backface)
    {
        // With the user flag also at 1, a flag of 1 gives the same winding as 0 and 0, since the
        // two flips cancel out.
        const uint8_t flag = backface ? 1 : 0;
        if (State().negativeScale == flag)
            return;
        State().negativeScale = flag;
        static_cast<Device*>(this)->ApplyFrontFace();
    }

    // How both devices end their start-up: a full state reset, the renderer and its
    // texture-coordinate conventions, and no state object set.
    void StartDevice(GfxDeviceRenderer renderer)
    {
        InvalidateState();
        m_Renderer = renderer;
        m_UsesOpenGLTextureCoords = true;
        m_UsesHalfTexelOffset = false;
        // Cleared by hand, because Forget leaves these pointers alone and the setters would skip
        // an object that still counted as current.
        State().currentBlend = nullptr;
        State().currentDepth = nullptr;
        State().currentStencil = nullptr;
        State().currentRaster = nullptr;
    }

private:
    // Taken from the array's type, so the loops and range checks follow its size; sizeof does not
    // evaluate m_State, which is why no object is needed.
    static constexpr int TextureUnits() { return int(sizeof(Device::m_State.textures) / sizeof(Device::m_State.textures[0])); }

    // The cast is valid only if Device itself derives from GLESDeviceCommon<Device>.
    Device& Self() { return *static_cast<Device*>(this); }
    auto& Batch() { return static_cast<Device*>(this)->m_ImmediateBatch; }
    auto& State() { return static_cast<Device*>(this)->m_State; }
    const auto& State() const { return static_cast<const Device*>(this)->m_State; }
};

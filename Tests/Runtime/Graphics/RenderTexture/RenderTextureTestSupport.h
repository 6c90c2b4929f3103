/*
 * Supplies a stand-alone device and a capability guard for render texture tests. The device keeps
 * a list of the surfaces it has made and records grabs, discards and projection flips, so a test
 * can see what the texture code asked for and whether everything was given back. The guard changes
 * the global capability record for its lifetime, and tests adjust single fields on top of that.
 */
#pragma once

#include <stdint.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"

// A null device (or one derived from it) with render surfaces of its own and a switch that
// refuses every render-texture size.
template<class Base>
class RenderSurfaceDeviceOf : public Base
{
public:
    // Keeps the requested format and flags next to the base fields, so tests can check them
    // through Find.
    struct Surface : RenderSurfaceBase
    {
        int format;
        uint32_t flags;
    };
    struct Grab
    {
        int x, y, width, height;
    };

    template<class... Arguments>
    explicit RenderSurfaceDeviceOf(Arguments... arguments) : Base(arguments...) {}
    ~RenderSurfaceDeviceOf() override
    {
        // Frees what is still listed; surfaces already destroyed have left the list.
        for (Surface* s : live)
            delete s;
    }

    RenderSurfaceHandle CreateRenderColorSurface(TextureID id, int width, int height, int format, uint32_t flags) override
    {
        return Make(id, width, height, format, flags, 1);
    }
    RenderSurfaceHandle CreateRenderDepthSurface(TextureID id, int width, int height, int depthFormat, uint32_t flags) override
    {
        return Make(id, width, height, depthFormat, flags, 0);
    }
    void DestroyRenderSurface(RenderSurfaceHandle& handle) override
    {
        // Only a surface found in the list is deleted, so an empty or unknown handle frees
        // nothing. The handle is reset in either case.
        for (size_t i = 0; i < live.size(); ++i)
        {
            if (live[i] == handle.object)
            {
                delete live[i];
                live.erase(live.begin() + i);
                break;
            }
        }
        handle.Reset();
    }
    bool IsRenderTextureSizeSupported(int width, int height) const override
    {
        return !refuseEverySize && Base::IsRenderTextureSizeSupported(width, height);
    }
    bool GrabIntoRenderTexture(RenderSurfaceHandle, RenderSurfaceHandle, int x, int y, int width, int height) override
    {
        // No pixels are copied; the region is stored as it arrives, after any clamping by the
        // caller.
        grabs.push_back(Grab{ x, y, width, height });
        return true;
    }
    void DiscardContents(RenderSurfaceHandle& handle) override
    {
        // Counts surfaces, not calls for a texture: one with both colour and depth adds 2.
        if (handle.IsValid())
            discards++;
    }
    void SetInvertProjectionMatrix(bool enable) override
    {
        // Counts calls even when the value stays the same, so a redundant call is noticed too.
        invertCalls++;
        invert = enable;
    }
    bool GetInvertProjectionMatrix() const override { return invert; }

    const Surface* Find(RenderSurfaceHandle handle) const
    {
        // Compares addresses without reading through the handle; a surface that is no longer
        // listed gives null.
        for (Surface* s : live)
            if (s == handle.object)
                return s;
        return nullptr;
    }

    std::vector<Surface*> live;
    std::vector<Grab> grabs;
    int discards = 0;
    int invertCalls = 0;
    bool invert = false;
    bool refuseEverySize = false;

private:
    // Shared by the colour and depth paths, which differ only in the last flag. The new surface
    // belongs to the list until it is destroyed.
    RenderSurfaceHandle Make(TextureID id, int width, int height, int format, uint32_t flags, uint8_t color)
    {
        Surface* s = new Surface();
        s->textureID = id.m_ID;
        s->width = width;
        s->height = height;
        s->colorSurface = color;
        s->renderBuffer = 0;
        s->format = format;
        s->flags = flags;
        live.push_back(s);
        return RenderSurfaceHandle(s);
    }
};

class RenderSurfaceDevice : public RenderSurfaceDeviceOf<NullGfxDevice>
{
public:
    RenderSurfaceDevice() : RenderSurfaceDeviceOf<NullGfxDevice>(kGfxRendererOpenGLES20) {}
};

// The capability record a test changes, put back afterwards; starts as a device with render
// textures, full non-power-of-two support, cube render textures and depth textures.
class ScopedRenderTextureCaps
{
public:
    // The whole record is saved before the first change, so the destructor also undoes whatever a
    // test changed later.
    ScopedRenderTextureCaps() : m_Saved(gGraphicsCaps)
    {
        gGraphicsCaps.hasRenderToTexture = true;
        gGraphicsCaps.hasRenderToCubemap = true;
        gGraphicsCaps.hasCubeMaps = true;
        gGraphicsCaps.npotLevel = 2;
        gGraphicsCaps.maxRenderTextureSize = 4096;
        gGraphicsCaps.hasNativeDepthTexture = true;
        gGraphicsCaps.hasMipmappedRenderTextures = false;
        for (int f = 0; f < kRTFormatCount; ++f)
            gGraphicsCaps.supportsRenderTextureFormat[f] = true;
    }
    ~ScopedRenderTextureCaps() { gGraphicsCaps = m_Saved; }
    // A copy would write the saved record back a second time, at the end of its own life.
    ScopedRenderTextureCaps(const ScopedRenderTextureCaps&) = delete;
    ScopedRenderTextureCaps& operator=(const ScopedRenderTextureCaps&) = delete;

private:
    GraphicsCapabilities m_Saved;
};

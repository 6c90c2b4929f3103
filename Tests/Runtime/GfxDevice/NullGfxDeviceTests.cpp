#include "Runtime/GfxDevice/NullGfxDevice.h"

#include <gtest/gtest.h>

TEST(NullGfxDevice, DeviceLostFlagDrivesIsValidState)
{
    NullGfxDevice device;
    EXPECT_TRUE(device.IsValidState());
    device.SetDeviceLost(true);
    EXPECT_FALSE(device.IsValidState());
    EXPECT_TRUE(device.HandleInvalidState());
    device.SetDeviceLost(false);
    EXPECT_TRUE(device.IsValidState());
}

TEST(NullGfxDevice, KeepsTheStateItIsGiven)
{
    NullGfxDevice device(kGfxRendererOpenGLES20);
    EXPECT_EQ(kGfxRendererOpenGLES20, device.GetRenderer());
    Matrix4x4f world, view;
    world.SetIdentity();
    world.Get(0, 3) = 2.0f;
    view.SetIdentity();
    view.Get(1, 3) = 3.0f;
    device.SetWorldMatrix(world);
    device.SetViewMatrix(view);
    EXPECT_TRUE(device.GetWorldMatrix().IsIdentity()); // a new view resets the world matrix
    device.SetWorldMatrix(world);
    Matrix4x4f worldView;
    device.GetWorldViewMatrix(worldView);
    EXPECT_FLOAT_EQ(2.0f, worldView.Get(0, 3));
    EXPECT_FLOAT_EQ(3.0f, worldView.Get(1, 3));

    device.SetViewport(1, 2, 30, 40);
    int viewport[4];
    device.GetViewport(viewport);
    EXPECT_EQ(30, viewport[2]);
    EXPECT_FALSE(device.IsScissorEnabled());
    device.SetScissorRect(5, 6, 7, 8);
    int scissor[4];
    device.GetScissorRect(scissor);
    EXPECT_TRUE(device.IsScissorEnabled());
    EXPECT_EQ(8, scissor[3]);
    device.DisableScissor();
    EXPECT_FALSE(device.IsScissorEnabled());

    FogParams fog;
    fog.mode = kFogLinear;
    fog.end = 9.0f;
    device.EnableFog(fog);
    EXPECT_EQ(kFogLinear, device.GetFogParams().mode);
    device.DisableFog();
    EXPECT_EQ(kFogDisabled, device.GetFogParams().mode);

    DeviceBlendState* blend = device.CreateBlendState(BlendStateDesc());
    device.SetBlendState(blend, 0.5f);
    EXPECT_EQ(blend, device.GetCurrentBlendState());
    device.ResetCachedStateObjects();
    EXPECT_EQ(nullptr, device.GetCurrentBlendState());

    TextureCombinersHandle combiners(&device);
    device.DeleteTextureCombiners(combiners);
    EXPECT_FALSE(combiners.IsValid());
    RenderSurfaceHandle surface = device.CreateRenderColorSurface(TextureID(1), 8, 8, 0, 0);
    EXPECT_FALSE(surface.IsValid());

    device.BeginFrame();
    EXPECT_TRUE(device.IsInsideFrame());
    device.EndFrame();
    device.PresentFrame();
    EXPECT_EQ(1, device.GetPresentCount());
    EXPECT_TRUE(device.NeedsStandaloneFrame());
}

TEST(NullGfxDevice, DynamicChunksGiveIndicesOnlyToIndexedModes)
{
    NullGfxDevice device;
    DynamicVBO& vbo = device.GetDynamicVBO();
    EXPECT_EQ(&vbo, &device.GetDynamicVBO());
    struct Case { DynamicVBO::RenderMode mode; bool indices; };
    for (const Case& c : {Case{DynamicVBO::kDrawIndexedTriangles, true}, Case{DynamicVBO::kDrawTriangleStrip, false},
                          Case{DynamicVBO::kDrawQuads, false}, Case{DynamicVBO::kDrawIndexedTriangleStrip, true}})
    {
        void* vertices = nullptr;
        void* indices = &vertices;
        ASSERT_TRUE(vbo.GetChunk(1, 4, 6, c.mode, &vertices, &indices));
        EXPECT_NE(nullptr, vertices);
        EXPECT_EQ(c.indices, indices != nullptr);
        // One chunk at a time.
        void* v2 = nullptr;
        void* i2 = nullptr;
        EXPECT_FALSE(vbo.GetChunk(1, 4, 6, c.mode, &v2, &i2));
        vbo.ReleaseChunk(4, c.indices ? 6 : 0);
    }
}

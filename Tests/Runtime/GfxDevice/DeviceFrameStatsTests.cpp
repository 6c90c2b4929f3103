/*
 * Checks the arithmetic of the per-frame counters: screen memory, draw call and batch totals, and
 * what a reset keeps. It works on local DeviceFrameStats objects, with no graphics device
 * involved.
 */
#include "Runtime/GfxDevice/DeviceFrameStats.h"

#include <gtest/gtest.h>

TEST(DeviceFrameStats, ConstructionSetsADefaultScreen)
{
    DeviceFrameStats stats;
    EXPECT_EQ(64, stats.m_ScreenWidth);
    EXPECT_EQ(64, stats.m_ScreenHeight);
    EXPECT_EQ(0, stats.m_ScreenSamples);
    // 64 * 64 pixels at 12 bytes each.
    EXPECT_EQ(49152, stats.m_ScreenBytes);
    EXPECT_EQ(0, stats.m_RenderTextureBytes);
    EXPECT_EQ(0, stats.m_DrawCalls);
}

TEST(DeviceFrameStats, ScreenBytesCountSamplesOfBackAndDepth)
{
    struct Case { int w, h, back, front, depth, samples, bytes; };
    // The front buffer counts once, back and depth once per sample. The last case is 1000 pixels *
    // (4 + (2 + 3) * 4) = 24000 bytes. Sample counts 0 and 1 cost the same but are stored as
    // given.
    const Case cases[] = {{320, 480, 4, 4, 4, 0, 320 * 480 * 12}, {320, 480, 4, 4, 4, 1, 320 * 480 * 12},
                          {100, 10, 2, 4, 3, 4, 100 * 10 * (4 + 5 * 4)}};
    for (const Case& c : cases)
    {
        DeviceFrameStats stats;
        stats.SetScreenParams(c.w, c.h, c.back, c.front, c.depth, c.samples);
        EXPECT_EQ(c.bytes, stats.m_ScreenBytes);
        EXPECT_EQ(c.samples, stats.m_ScreenSamples);
    }
}

TEST(DeviceFrameStats, DrawCallsAndBatchesAccumulate)
{
    DeviceFrameStats stats;
    stats.AddDrawCall(10, 30, 5, 0);
    stats.AddDrawCall(4, 8, 7, 2);
    stats.AddDrawCall(4, 8, 1, -1);
    EXPECT_EQ(3, stats.m_DrawCalls);
    EXPECT_EQ(18, stats.m_Triangles);
    // A last argument of 0 or -1 falls back to the call's own triangle count, so the three calls
    // add 10, 2 and 4.
    EXPECT_EQ(10 + 2 + 4, stats.m_CallerTriangles);
    EXPECT_EQ(46, stats.m_Vertices);
    EXPECT_EQ(13u, stats.m_DrawTime);
    stats.AddBatch(6, 12, 3, 9);
    stats.AddBatch(1, 3, 1, 1);
    EXPECT_EQ(2, stats.m_Batches);
    // Meshes add up as 3 + 1, while m_Batches counts the AddBatch calls themselves.
    EXPECT_EQ(4, stats.m_BatchedMeshes);
    EXPECT_EQ(7, stats.m_BatchedTriangles);
    EXPECT_EQ(15, stats.m_BatchedVertices);
    EXPECT_EQ(10u, stats.m_BatchTime);
}

TEST(DeviceFrameStats, ResetKeepsTheScreenAndTheClock)
{
    DeviceFrameStats stats;
    stats.SetScreenParams(8, 8, 4, 4, 4, 0);
    stats.ChangeRenderTextureBytes(1000);
    stats.AddDrawCall(1, 3, 1, 0);
    stats.AddBatch(1, 3, 1, 1);
    stats.AddRenderTargetChange();
    stats.AddUploadVBO(100);
    stats.AddUploadIB(50);
    stats.AddClearTime(4);
    // Reset comes inside an open frame on purpose: m_InFrame has to stay 1 so that EndFrame can
    // still close it.
    stats.BeginFrame();
    stats.Reset();
    EXPECT_EQ(0, stats.m_DrawCalls);
    EXPECT_EQ(0, stats.m_Batches);
    EXPECT_EQ(0, stats.m_RenderTargetChanges);
    EXPECT_EQ(0, stats.m_VertexUploadBytes);
    EXPECT_EQ(0, stats.m_IndexUploads);
    EXPECT_EQ(0u, stats.m_ClearTime);
    EXPECT_EQ(8, stats.m_ScreenWidth);
    EXPECT_EQ(1000, stats.m_RenderTextureBytes);
    EXPECT_EQ(1, stats.m_InFrame);
    stats.EndFrame();
    EXPECT_EQ(0, stats.m_InFrame);
    // Elapsed time varies from run to run, so just its sign is checked.
    EXPECT_GE(stats.m_FrameTimeTotal, 0.0f);
}

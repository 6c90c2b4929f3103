/*
 * Sums up draw, batch, upload and clear work in plain counters and times the frame. Callers add to
 * the counters as they draw, BeginFrame and EndFrame bracket the timing, and Reset starts a new
 * count without touching the clock. CopyCountersFrom takes a snapshot of another object's results.
 */
#include "Runtime/GfxDevice/DeviceFrameStats.h"

#include <algorithm>

#include "Platform/System/SystemTime.h"

DeviceFrameStats::DeviceFrameStats()
{
    Reset();
    // Reset leaves the fields from here on alone, so each needs its own first value.
    SetScreenParams(64, 64, 4, 4, 4, 0);
    m_RenderTextureBytes = 0;
    m_FrameStartTime = 0.0;
    m_FrameTimeTotal = 0.0f;
    m_InFrame = 0;
}

void DeviceFrameStats::AddDrawCall(int triangles, int vertices, uint64_t ticks, int count)
{
    m_DrawCalls++;
    m_Triangles += triangles;
    m_Vertices += vertices;
    m_DrawTime += ticks;
    // A positive count replaces triangles in this sum only: with triangles 200 and count 50,
    // m_Triangles grows by 200 and m_CallerTriangles by 50.
    m_CallerTriangles += count > 0 ? count : triangles;
}

void DeviceFrameStats::AddBatch(int triangles, int vertices, int meshes, uint64_t ticks)
{
    m_Batches++;
    m_BatchedMeshes += meshes;
    m_BatchedTriangles += triangles;
    m_BatchedVertices += vertices;
    m_BatchTime += ticks;
}

void DeviceFrameStats::Reset()
{
    m_RenderTargetChanges = 0;
    m_VertexUploads = m_VertexUploadBytes = 0;
    m_IndexUploads = m_IndexUploadBytes = 0;
    m_DrawCalls = m_Triangles = m_CallerTriangles = m_Vertices = 0;
    m_Batches = m_BatchedMeshes = m_BatchedTriangles = m_BatchedVertices = 0;
    m_DrawTime = m_BatchTime = m_ClearTime = 0;
}

void DeviceFrameStats::SetScreenParams(int width, int height, int backBytesPerPixel, int frontBytesPerPixel, int depthBytesPerPixel, int samples)
{
    m_ScreenWidth = width;
    m_ScreenHeight = height;
    m_ScreenSamples = samples;
    // At 64 x 64 with 4 bytes each and 0 samples this is 4096 x (4 + 8 x 1) = 49152; 4 samples
    // give 4096 x (4 + 8 x 4) = 147456.
    m_ScreenBytes = width * height * (frontBytesPerPixel + (backBytesPerPixel + depthBytesPerPixel) * std::max(samples, 1));
}

void DeviceFrameStats::BeginFrame()
{
    m_FrameStartTime = GetTimeSinceStartup();
    m_InFrame = 1;
}

void DeviceFrameStats::EndFrame()
{
    // Without an open frame the last measured time stays.
    if (!m_InFrame)
        return;
    // Subtracted in double and narrowed afterwards; as floats the two times would lose precision
    // as uptime grows.
    m_FrameTimeTotal = float(GetTimeSinceStartup() - m_FrameStartTime);
    m_InFrame = 0;
}

void DeviceFrameStats::CopyCountersFrom(const DeviceFrameStats& o)
{
    m_RenderTargetChanges = o.m_RenderTargetChanges;
    m_VertexUploads = o.m_VertexUploads;
    m_VertexUploadBytes = o.m_VertexUploadBytes;
    m_IndexUploads = o.m_IndexUploads;
    m_IndexUploadBytes = o.m_IndexUploadBytes;
    m_DrawCalls = o.m_DrawCalls;
    m_Triangles = o.m_Triangles;
    m_CallerTriangles = o.m_CallerTriangles;
    m_Vertices = o.m_Vertices;
    m_Batches = o.m_Batches;
    m_BatchedMeshes = o.m_BatchedMeshes;
    m_BatchedTriangles = o.m_BatchedTriangles;
    m_BatchedVertices = o.m_BatchedVertices;
    m_DrawTime = o.m_DrawTime;
    m_BatchTime = o.m_BatchTime;
    m_ClearTime = o.m_ClearTime;
    m_FrameTimeTotal = o.m_FrameTimeTotal;
}

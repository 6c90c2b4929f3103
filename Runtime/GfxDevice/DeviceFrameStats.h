#pragma once

#include <stdint.h>

// Draw statistics of one frame.
class DeviceFrameStats
{
public:
    DeviceFrameStats();

    void AddDrawCall(int triangles, int vertices, uint64_t ticks, int count);
    void AddBatch(int triangles, int vertices, int meshes, uint64_t ticks);
    void AddRenderTargetChange() { m_RenderTargetChanges++; }
    void AddUploadVBO(int bytes) { m_VertexUploads++; m_VertexUploadBytes += bytes; }
    void AddUploadIB(int bytes) { m_IndexUploads++; m_IndexUploadBytes += bytes; }
    void AddClearTime(uint64_t ticks) { m_ClearTime += ticks; }
    void ChangeRenderTextureBytes(int delta) { m_RenderTextureBytes += delta; }

    // Zeroes the counters up to the clear time; the screen fields and the clock stay.
    void Reset();
    // Screen bytes = width x height x (front + (back + depth) x max(samples, 1)).
    void SetScreenParams(int width, int height, int backBytesPerPixel, int frontBytesPerPixel, int depthBytesPerPixel, int samples);

    void BeginFrame();
    void EndFrame();

    // The counters and the frame time total, not the screen fields or the frame start.
    void CopyCountersFrom(const DeviceFrameStats& other);

    int32_t m_RenderTargetChanges;
    int32_t m_VertexUploads;
    int32_t m_VertexUploadBytes;
    int32_t m_IndexUploads;
    int32_t m_IndexUploadBytes;
    int32_t m_DrawCalls;
    int32_t m_Triangles;
    int32_t m_CallerTriangles;
    int32_t m_Vertices;
    int32_t m_Batches;
    int32_t m_BatchedMeshes;
    int32_t m_BatchedTriangles;
    int32_t m_BatchedVertices;
    uint64_t m_DrawTime;
    uint64_t m_BatchTime;
    uint64_t m_ClearTime;

    int32_t m_ScreenWidth;
    int32_t m_ScreenHeight;
    int32_t m_ScreenSamples;
    int32_t m_ScreenBytes;
    int32_t m_RenderTextureBytes;

    double m_FrameStartTime;
    float m_FrameTimeTotal;
    uint8_t m_InFrame;
};

#pragma once

#include <stddef.h>

#include <list>
#include <set>

#include "Runtime/Utilities/BaseTypes.h"

class RenderTexture;

// The temporary render textures cameras, image filters, grab passes and scripts borrow for a
// frame: matching free ones are handed out again, unused ones destroyed after 16 frames.
class RenderBufferManager
{
public:
    // Colour-space modes of GetTempBuffer.
    enum { kColorSpaceFollowActive = 0, kColorSpaceNeverSRGB = 1, kColorSpaceSRGB = 2 };

    RenderBufferManager();
    ~RenderBufferManager();
    RenderBufferManager(const RenderBufferManager&) = delete;
    RenderBufferManager& operator=(const RenderBufferManager&) = delete;

    // Width or height -1: the current camera's pixel size. Null for a cube request that is not
    // a power of two with width = height, or a size with no current camera to take it from.
    RenderTexture* GetTempBuffer(int width, int height, int depthFormat, int colorFormat, bool cube, bool discardOnReuse,
                                 int colorSpaceMode);
    void ReleaseTempBuffer(RenderTexture* texture);
    // Once per frame: free buffers unused for 16 frames are destroyed.
    void GarbageCollect();
    // Every buffer, handed out or free, is destroyed.
    void Cleanup();

    size_t GetFreeCount() const { return m_Free.size(); }
    size_t GetTakenCount() const { return m_Taken.size(); }

private:
    struct FreeEntry
    {
        int frame;
        SInt32 instanceID;
    };
    std::list<FreeEntry> m_Free;
    std::set<SInt32> m_Taken;
    int m_NameCounter;
    int m_FrameCounter;
};

// Null before InitializeRenderBufferManager and after CleanupRenderBufferManager.
RenderBufferManager* GetRenderBufferManagerPtr();
RenderBufferManager& GetRenderBufferManager();
void InitializeRenderBufferManager();
void CleanupRenderBufferManager();
// The engine start-up, frame and shader hooks of the pool.
void InstallRenderBufferManagerHooks();

#pragma once

#include "Runtime/Camera/Renderers/Misc/ClothRenderSource.h"
#include "Runtime/Camera/Renderers/Renderer.h"

class VBO;

// Draws the world-space vertices of the cloth on its game object from a buffer of its own,
// uploading again only for new cloth data, more channels or a lost buffer; can put the cloth to
// sleep while it is not seen.
class ClothRenderer : public Renderer
{
    REGISTER_DERIVED_CLASS(ClothRenderer, Renderer)
    DECLARE_OBJECT_SERIALIZE(ClothRenderer)

public:
    ClothRenderer(MemLabelId label, ObjectCreationMode mode);
    ~ClothRenderer() override;

    void AwakeAfterLoad(int awakeMode) override;
    void Reset() override;
    void BecameVisible() override;
    void BecameInvisible() override;
    void UpdateTransformInfo() override;
    void Render(int subsetIndex, const ChannelAssigns& channels) override;

    // The cloth component connects itself, and detaches (null) before it goes.
    void SetCloth(ClothRenderSource* cloth)
    {
        m_BoundsStale = 1;
        if (cloth == m_Cloth)
            return;
        if (m_Cloth != nullptr)
            m_Cloth->rendererLink = nullptr;
        if (cloth != nullptr)
            cloth->DetachFromRenderer();
        m_Cloth = cloth;
        if (cloth != nullptr)
            cloth->rendererLink = &m_Cloth;
    }
    ClothRenderSource* GetCloth() const { return m_Cloth; }
    bool GetPauseWhenNotVisible() const { return m_PauseWhenNotVisible != 0; }
    void SetPauseWhenNotVisible(bool pause) { m_PauseWhenNotVisible = pause ? 1 : 0; }
    bool IsPaused() const { return m_Paused != 0; }
    uint32_t GetUploadedChannels() const { return m_UploadedChannels; }
    uint32_t GetMissingChannels() const { return m_MissingChannels; }
    VBO* GetVBO() const { return m_VBO; }
    const AABB& GetClothBounds() const { return m_ClothBounds; }

    void UpdateClothBounds();
    void UpdateClothMesh();
    void UploadClothMesh(uint32_t requestedChannels);

    static void InitializeClass() {}
    static void CleanupClass() {}

private:
    VBO* m_VBO;
    uint32_t m_UploadedChannels;
    uint32_t m_MissingChannels;
    AABB m_ClothBounds;
    UInt8 m_PauseWhenNotVisible;
    UInt8 m_Paused;
    UInt8 m_BoundsStale;
    ClothRenderSource* m_Cloth;
};

int RegisterClass_ClothRenderer();

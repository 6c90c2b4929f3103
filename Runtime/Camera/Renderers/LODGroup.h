#pragma once

#include <vector>

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Math/Vector3.h"

struct LODRenderer
{
    PPtr<Renderer> renderer;

    static const char* GetTypeString() { return "LODRenderer"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

struct LOD
{
    LOD() : screenRelativeHeight(0.0f) {}
    explicit LOD(float height) : screenRelativeHeight(height) {}

    float screenRelativeHeight;
    std::vector<LODRenderer> renderers;

    static const char* GetTypeString() { return "LOD"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// Levels of detail of a game object, finest first, each with the renderers that make it up. The
// group enters the level-of-detail manager and tags its renderers' scene nodes with its index and
// their level bits.
class LODGroup : public Vorna::Component, public RendererLODGroup
{
    REGISTER_DERIVED_CLASS(LODGroup, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(LODGroup)

public:
    enum { kMaximumLODLevels = 8 };
    typedef std::vector<LOD> LODArray;

    LODGroup(MemLabelId label, ObjectCreationMode mode);
    ~LODGroup() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void ContextualReset() override;
    void Deactivate(int operation) override;

    Vector3f GetWorldReferencePoint() const;
    float GetWorldSpaceSize() const;
    const Vector3f& GetLocalReferencePoint() const { return m_LocalReferencePoint; }
    void SetLocalReferencePoint(const Vector3f& point);
    float GetSize() const { return m_Size; }
    void SetSize(float size);
    float GetScreenRelativeTransitionHeight() const { return m_ScreenRelativeTransitionHeight; }
    void SetScreenRelativeTransitionHeight(float height) { m_ScreenRelativeTransitionHeight = height; }
    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    const LODArray& GetLODs() const { return m_LODs; }
    int GetLODCount() const { return int(m_LODs.size()); }
    // Replaces the levels; call SyncManager to apply them to a registered group.
    void SetLODs(const LODArray& lods) { m_LODs = lods; }

    // -1: not registered; 0: registered without a manager record; else the record.
    int GetLODGroupIndexValue() const { return m_LODGroupIndex; }
    void SetLODGroupIndex(int index);
    // Manager index and the bits of the levels whose lists name the renderer.
    void GetLODGroupIndexAndMask(const Renderer* renderer, UInt32& index, UInt32& mask) const;
    void RemoveFromCachedRenderers(Renderer* renderer);
    const dynamic_array<Renderer*>& GetCachedRenderers() const { return m_CachedRenderers; }

    void RegisterWithManager();
    void UnregisterFromManager();
    // Re-registers a registered group, so new values take effect.
    void SyncManager();
    void OnTransformChanged(int changeMask);

    UInt32 GetLODGroupIndex() const override { return m_LODGroupIndex < 0 ? 0u : UInt32(m_LODGroupIndex); }
    UInt32 GetLODMask(const Renderer* renderer) const override;
    void RemoveRenderer(Renderer* renderer) override { RemoveFromCachedRenderers(renderer); }

    static void InitializeClass() {}
    static void CleanupClass() {}
    static void PostInitializeClass();

private:
    void CacheRenderers();

    Vector3f m_LocalReferencePoint;
    float m_Size;
    LODArray m_LODs;
    int m_LODGroupIndex;
    bool m_Enabled;
    float m_ScreenRelativeTransitionHeight;
    dynamic_array<Renderer*> m_CachedRenderers;
};

int RegisterClass_LODGroup();

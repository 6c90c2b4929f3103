#pragma once

#include <stdint.h>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Dynamics/ClothSimulationOwner.h"
#include "Runtime/Camera/Renderers/Misc/ClothRenderSource.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GameCode/BehaviourManager.h"
#include "Runtime/Math/Vector3.h"

class Mesh;
class PhysicsKitCloth;
class PhysicsKitClothMesh;
class PhysicsKitScene;
struct PhysicsKitClothDesc;

namespace Vorna
{
// The common part of the two cloth components: the shared settings and the kit cloth they reach,
// the external and random accelerations fed every fixed step, the pause count, and the two views
// of the cloth's mesh (the welded vertices the kit simulates, the mesh's own vertices the
// renderer draws, filled from them through a remap when welding lost attributes).
class Cloth : public Behaviour, public ClothRenderSource, public ClothSimulationOwner
{
    REGISTER_DERIVED_ABSTRACT_CLASS(Cloth, Behaviour)
    DECLARE_OBJECT_SERIALIZE(Cloth)

public:
    Cloth(MemLabelId label, ObjectCreationMode mode);
    ~Cloth() override;

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void Deactivate(int operation) override;
    void SetEnabled(bool enable) override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    virtual void UpdateMeshData();
    virtual void PauseSimulation();
    virtual void ResumeSimulation();
    virtual void Create() = 0;
    virtual void Cleanup();

    void RefreshRenderData() override;
    void WriteBackSimulation() override {}
    void KitSceneReleased() override;

    float GetBendingStiffness() const { return m_BendingStiffness; }
    void SetBendingStiffness(float value);
    float GetStretchingStiffness() const { return m_StretchingStiffness; }
    void SetStretchingStiffness(float value);
    float GetDamping() const { return m_Damping; }
    void SetDamping(float value);
    float GetThickness() const { return m_Thickness; }
    void SetThickness(float value);
    bool GetUseGravity() const { return m_UseGravity != 0; }
    void SetUseGravity(bool value);
    bool GetSelfCollision() const { return m_SelfCollision != 0; }
    void SetSelfCollision(bool value);
    const Vector3f& GetExternalAcceleration() const { return m_ExternalAcceleration; }
    void SetExternalAcceleration(const Vector3f& value);
    const Vector3f& GetRandomAcceleration() const { return m_RandomAcceleration; }
    void SetRandomAcceleration(const Vector3f& value);

    // Up by one (increase) or down by one; the kit cloth sleeps while the count is not 0.
    void ChangePauseCount(bool increase);
    int GetPauseCount() const { return m_PauseCount; }
    bool GetPausedByCloth() const { return m_PausedByCloth; }
    bool GetSettingsChanged() const { return m_SettingsChanged; }

    PhysicsKitCloth* GetKitCloth() const { return m_KitCloth; }
    PhysicsKitScene* GetKitScene() const { return m_KitScene; }
    Mesh* GetMesh() const;

    // The script reads: every simulation position (the room for torn vertices included) and
    // the N simulation normals.
    std::vector<Vector3f> GetVertices() const;
    std::vector<Vector3f> GetNormals() const;
    const std::vector<Vector3f>& GetSimulationPositions() const { return *m_SimPositions; }
    const std::vector<UInt16>& GetRemap() const { return m_Remap; }
    const std::vector<UInt16>& GetParentIndices() const { return m_ParentIndices; }
    UInt32 GetSimulationVertexCount() const { return m_VertexCount; }
    UInt32 GetKitVertexCount() const { return m_KitVertexCount; }
    bool RendersSimulationArrays() const { return m_SimPositions == &positions; }

    static void InitializeClass() {}
    static void CleanupClass() {}

protected:
    bool SetupMeshData(bool toWorld, bool skinned, int growth);
    void SetupReceiveBuffers(PhysicsKitClothDesc& desc);
    PhysicsKitClothMesh* CookClothMesh(bool tearable);
    // False when cooking failed (no cloth mesh).
    bool SetupClothDesc(PhysicsKitClothDesc& desc, bool tearable);
    void SetKitFlag(uint32_t flag, bool on);
    void FreeMeshData();

    PPtr<Mesh> m_Mesh;
    PhysicsKitCloth* m_KitCloth;
    PhysicsKitScene* m_KitScene;

    float m_BendingStiffness;
    float m_StretchingStiffness;
    float m_Damping;
    float m_Thickness;
    UInt8 m_UseGravity;
    UInt8 m_SelfCollision;
    Vector3f m_ExternalAcceleration;
    Vector3f m_RandomAcceleration;

    int m_PauseCount;
    bool m_PausedByCloth;
    bool m_SettingsChanged;
    int m_RendererSleepCount;

    // The simulation view: the renderer's own arrays when the views are one, else these.
    std::vector<Vector3f> m_OwnPositions;
    std::vector<Vector3f> m_OwnNormals;
    std::vector<UInt16> m_OwnIndices;
    std::vector<Vector3f>* m_SimPositions;
    std::vector<Vector3f>* m_SimNormals;
    std::vector<UInt16>* m_SimIndices;
    std::vector<UInt16> m_ParentIndices;
    std::vector<UInt16> m_Remap;
    UInt32 m_VertexCount;
    UInt32 m_KitVertexCount;
    UInt32 m_ProcessedIndexCount;
    UInt32 m_KitIndexCount;
    UInt32 m_KitParentCount;

    BehaviourListNode m_FixedUpdateNode;
};

int RegisterClass_Cloth();
} // namespace Vorna

using Vorna::RegisterClass_Cloth;

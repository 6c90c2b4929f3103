#pragma once

#include <memory>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Dynamics/CollisionRecords.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/LinkedList.h"

class Collider;
class Rigidbody;
struct RaycastHit;
struct RigidbodyInterpolationInfo;
class PhysicMaterial;
class PhysicsKitSDK;
class PhysicsKitScene;
class PhysicsReports;

// The project's rigid-body physics settings and the fixed step of the dynamics scene.
class PhysicsManager : public GlobalGameManager
{
    REGISTER_DERIVED_CLASS(PhysicsManager, GlobalGameManager)
    DECLARE_OBJECT_SERIALIZE(PhysicsManager)

public:
    enum { kDepthListCount = 64 };

    PhysicsManager(MemLabelId label, ObjectCreationMode mode);
    ~PhysicsManager() override;

    void Reset() override;
    void AwakeAfterLoad(int awakeMode) override;
    void FixedUpdate() override;
    void OnZeroTimeStep() override;
    void RebuildWorld() override;
    void OnBeforeFixedSteps() override;
    void OnAfterFixedSteps() override;
    void OnUpdateDone() override;
    bool RaycastAny(const Ray& ray, float maxDistance, int layerMask) override;
    // Steps the cloth scene pool on the job workers and waits for it, before rendering.
    void OnBeforeRender() override;
    void StartClothSimulation();
    void FinishClothSimulation();
    float GetSmoothedClothFrameTime() const { return m_SmoothedClothFrameTime; }

    // Start-up and shutdown of the kit for the process.
    static void InitializeClass();
    static void CleanupClass();

    const Vector3f& GetGravity() const { return m_Gravity; }
    void SetGravity(const Vector3f& gravity);
    // Kit-held settings; without a kit the values last read or set are kept.
    float GetBounceThreshold() const;
    void SetBounceThreshold(float value);
    float GetSleepVelocity() const;
    void SetSleepVelocity(float value);
    float GetSleepAngularVelocity() const;
    void SetSleepAngularVelocity(float value);
    float GetMaxAngularVelocity() const;
    void SetMaxAngularVelocity(float value);
    float GetMinPenetrationForPenalty() const;
    void SetMinPenetrationForPenalty(float value);
    int GetSolverIterationCount() const { return m_SolverIterationCount; }
    // Clamped to 1..100.
    void SetSolverIterationCount(int count);
    bool GetRaycastsHitTriggers() const { return m_RaycastsHitTriggers; }
    const std::vector<UInt32>& GetLayerCollisionMatrix() const { return m_LayerCollisionMatrix; }
    void SetLayerCollisionMatrix(const std::vector<UInt32>& rows);

    PhysicMaterial* GetCachedDefaultMaterial() const { return m_CachedDefaultMaterial; }
    void SetDefaultMaterial(PhysicMaterial* material);
    // Resolves the default material and copies it (or the built-in default) into material 0.
    void ApplyDefaultMaterial();

    // The list a rigid body at this hierarchy depth is written back from; depths past 62 share
    // the last list (and log the error that their order may be off).
    static int DepthListFor(int depth);

    // Switches "OnTransformChanged" for every collider class while the manager moves transforms.
    void SetTransformMessagesEnabled(bool enabled);
    bool GetTransformMessagesEnabled() const { return m_TransformMessagesEnabled != 0; }
    const std::vector<SInt32>& GetColliderClasses() const { return m_ColliderClasses; }

    // Rigid bodies written back parent before child, and the interpolated ones.
    void AddRigidbodyToDepthGroup(int depth, ListNode<Rigidbody>& node);
    // Told whenever a body joins or leaves a depth list: the write-back order is gathered anew.
    static void DepthListsChanged();
    void AddToInterpolationList(RigidbodyInterpolationInfo& info);

    // Scene queries; directions are unit length. Results of the same kind are overwritten by the
    // next query.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, int layerMask) override;
    bool RaycastTest(const Ray& ray, float maxDistance, int layerMask);
    const std::vector<RaycastHit>& RaycastAll(const Ray& ray, float maxDistance, int layerMask);
    const std::vector<Collider*>& OverlapSphere(const Vector3f& position, float radius, int layerMask);
    bool CheckSphere(const Vector3f& position, float radius, int layerMask);
    bool CheckCapsule(const Vector3f& start, const Vector3f& end, float radius, int layerMask);
    bool CapsuleCast(const Vector3f& start, const Vector3f& end, float radius, const Vector3f& direction, RaycastHit& hit, float distance, int layerMask);
    const std::vector<RaycastHit>& CapsuleCastAll(const Vector3f& start, const Vector3f& end, float radius, const Vector3f& direction, float distance,
                                                  int layerMask);
    void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2);

    // The report adaptors on the dynamics scene and what they queued.
    void InstallReports();
    void ReleaseReports();
    std::vector<TriggerRecord>& GetTriggerRecords();
    std::vector<CollisionRecord>& GetCollisionRecords();
    std::vector<BrokenJointRecord>& GetBrokenJointRecords();

private:
    void DeliverReports();
    void ApplyLayerMatrix();
    float KitSetting(int parameter, float kept) const;

    Vector3f m_Gravity;
    bool m_RaycastsHitTriggers;
    PPtr<PhysicMaterial> m_DefaultMaterial;
    PhysicMaterial* m_CachedDefaultMaterial;
    int m_SolverIterationCount;
    UInt8 m_TransformMessagesEnabled;
    std::vector<SInt32> m_ColliderClasses;
    std::vector<UInt32> m_LayerCollisionMatrix;
    // Fields 3 to 7 as read, for writing without a kit.
    float m_KeptBounceThreshold;
    float m_KeptSleepVelocity;
    float m_KeptSleepAngularVelocity;
    float m_KeptMaxAngularVelocity;
    float m_KeptMinPenetration;
    List<ListNode<Rigidbody>> m_DepthLists[kDepthListCount];
    // The depth lists' bodies one after the other, as at the last change of any list.
    std::vector<Rigidbody*> m_WriteBackOrder;
    unsigned m_WriteBackOrderChanges = 0;
    List<RigidbodyInterpolationInfo> m_InterpolationList;
    std::vector<Collider*> m_QueryResults;
    float m_SmoothedClothFrameTime;
    int m_ClothJobGroup;
    bool m_SkinnedForCloth;
    std::unique_ptr<PhysicsReports> m_Reports;
};

int RegisterClass_PhysicsManager();

// Null before the manager exists.
PhysicsManager* GetPhysicsManagerPtr();
// Null when the kit failed to start.
PhysicsKitSDK* GetPhysicsSDK();
PhysicsKitScene* GetDynamicsScene();
PhysicsKitScene* GetInactiveScene();
// Slots of the cloth scene pool (empty slots included).
int GetClothScenePoolSize();
// The pool scene in slot i, null for an empty slot.
PhysicsKitScene* GetClothSceneInSlot(int slot);
// The pool scene a new skinned cloth goes to: the one with the fewest cloth vertices, an empty
// one first, the earlier slot on a tie; empty slots get a new scene on the way.
PhysicsKitScene* GetClothScene();

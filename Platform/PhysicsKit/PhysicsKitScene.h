#pragma once

#include <memory>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitTypes.h"

class PhysicsKitSDK;
class PhysicsKitActor;
class PhysicsKitCloth;
struct PhysicsKitClothDesc;
class PhysicsKitMaterial;
class PhysicsKitWorld;
class PhysicsKitTriggerReport;
class PhysicsKitContactReport;
class PhysicsKitJoint;
class PhysicsKitUserNotify;
struct PhysicsKitJointDesc;

// One simulated world. Actors keep their creation order, so scenes built alike step alike.
class PhysicsKitScene
{
public:
    PhysicsKitScene(PhysicsKitSDK& sdk);
    ~PhysicsKitScene();

    void SetGravity(const float gravity[3]);
    void GetGravity(float gravity[3]) const;
    // Stored; the step is always the time given to Simulate.
    void SetTiming(float maxTimestep, int maxIterations, int method);
    void GetTiming(float& maxTimestep, int& maxIterations, int& method) const;

    // Shape groups 0..31; the flag is symmetric. Out-of-range groups change nothing (read true).
    void SetGroupCollisionFlag(int group1, int group2, bool enable);
    bool GetGroupCollisionFlag(int group1, int group2) const;
    // No group pair is switched off and no shape pair has flags: any two actors' shapes may touch.
    bool EveryShapePairMayTouch() const;
    // Actor groups 0..31: contact-pair flags for the reports.
    void SetActorGroupPairFlags(int group1, int group2, uint32_t flags);
    uint32_t GetActorGroupPairFlags(int group1, int group2) const;
    // Whether any pair of actor groups has flags; without, the reports follow no contact.
    bool HasActorGroupPairFlags() const { return m_HasActorGroupPairFlags; }
    // Shape-pair flags by (actor, shape index): kPhysicsKitIgnorePair stops the pair touching.
    void SetShapePairFlags(PhysicsKitActor* actor1, int shape1, PhysicsKitActor* actor2, int shape2, uint32_t flags);
    uint32_t GetShapePairFlags(PhysicsKitActor* actor1, int shape1, PhysicsKitActor* actor2, int shape2) const;

    // Material 0 is the default and always exists; released indices are reused.
    PhysicsKitMaterial* CreateMaterial(const PhysicsKitMaterialDesc& desc);
    void ReleaseMaterial(PhysicsKitMaterial* material);
    PhysicsKitMaterial* GetMaterialFromIndex(int index) const;
    int GetMaterialCount() const;
    // Indices below this may name materials (released ones leave holes).
    int GetMaterialSlotCount() const { return (int)m_Materials.size(); }
    // The description of a material index; one that no longer exists gives the default material.
    const PhysicsKitMaterialDesc& GetMaterialDescForContact(int index) const;

    // Null with an error for a description the kit cannot use.
    PhysicsKitActor* CreateActor(const PhysicsKitActorDesc& desc);
    void ReleaseActor(PhysicsKitActor* actor);
    int GetActorCount() const { return (int)m_Actors.size(); }
    PhysicsKitActor* GetActor(int index) const { return m_Actors[index]; }

    // Null for a description the kit cannot use. Released joints' actors stay.
    PhysicsKitJoint* CreateJoint(const PhysicsKitJointDesc& desc);
    void ReleaseJoint(PhysicsKitJoint* joint);
    std::vector<PhysicsKitJoint*>& GetJoints() { return m_Joints; }
    void SetUserNotify(PhysicsKitUserNotify* notify) { m_UserNotify = notify; }
    PhysicsKitUserNotify* GetUserNotify() const { return m_UserNotify; }

    // Called at the end of every step with what it found (PhysicsKitReports.h).
    void SetUserTriggerReport(PhysicsKitTriggerReport* report);
    PhysicsKitTriggerReport* GetUserTriggerReport() const;
    void SetUserContactReport(PhysicsKitContactReport* report);
    PhysicsKitContactReport* GetUserContactReport() const;

    // One step of elapsed seconds; 0 runs collision detection only.
    // Null with an error for a description without a cloth mesh. The mesh must outlive the cloth.
    PhysicsKitCloth* CreateCloth(const PhysicsKitClothDesc& desc);
    void ReleaseCloth(PhysicsKitCloth* cloth);
    int GetClothCount() const { return (int)m_Cloths.size(); }
    PhysicsKitCloth* GetCloth(int index) const { return m_Cloths[index]; }

    // One step of elapsed seconds (the scene's cloths step with it); 0 runs collision detection only.
    void Simulate(float elapsed);
    void FlushStream() {}
    // The step is finished when Simulate returns.
    bool FetchResults(int status, bool block);
    int GetManifoldCount() const;

    void ApplySleepThresholds();
    void ApplySolverSettings();
    PhysicsKitSDK& GetSDK() const { return m_SDK; }
    PhysicsKitWorld* GetWorld() const { return m_World.get(); }

private:
    PhysicsKitSDK& m_SDK;
    std::unique_ptr<PhysicsKitWorld> m_World;
    std::vector<PhysicsKitActor*> m_Actors;
    std::vector<PhysicsKitMaterial*> m_Materials;
    std::vector<PhysicsKitCloth*> m_Cloths;
    std::vector<PhysicsKitJoint*> m_Joints;
    PhysicsKitUserNotify* m_UserNotify = nullptr;
    uint32_t m_GroupCollision[32];
    bool m_EveryGroupCollides = true;
    uint32_t m_ActorGroupPairFlags[32][32];
    bool m_HasActorGroupPairFlags = false;
    float m_MaxTimestep = 1.0f / 60.0f;
    int m_MaxIterations = 8;
    int m_TimingMethod = 0;
    float m_Gravity[3] = { 0.0f, -9.81f, 0.0f };
};

/*
 * Holds the movement settings of one component together with an integer handle that ties it to an
 * agent in the crowd. The settings live in the component itself, so their getters work with or
 * without a crowd agent. The crowd takes its step first, and UpdateState then carries the outcome
 * to the transform. Writing back position and writing back rotation are switched separately,
 * through bits of one shared state word.
 */
#pragma once

#include "Runtime/NavMesh/Recast/NavMeshTypes.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Math/Vector3.h"

// Forward declarations are enough here because these types appear only as pointers, references or
// a declared return type. OffMeshLinkData is returned by value, so code that calls that getter
// needs its full definition.
class CrowdManager;
class Transform;
struct CrowdAgent;
struct CrowdAgentParams;
struct NavMeshHit;
struct NavMeshPath;
struct OffMeshLinkData;

// Walks its game object on the level's navigation mesh through one agent of the crowd.
class NavMeshAgent : public Behaviour
{
    REGISTER_DERIVED_CLASS(NavMeshAgent, Behaviour)
    DECLARE_OBJECT_SERIALIZE(NavMeshAgent)

public:
    // Single bits combined in m_StateFlags, so another flag has to take an unused power of two
    // such as 16. Position and rotation updates together give 1 | 2 = 3; adding the script stop
    // gives 11.
    enum
    {
        kUpdatePosition = 1,
        kUpdateRotation = 2,
        kInsideStoppingDistance = 4,
        kStoppedByScript = 8,
    };

    NavMeshAgent(MemLabelId label, ObjectCreationMode mode);
    ~NavMeshAgent() override;

    void Reset() override;
    void ContextualReset() override;
    void CheckConsistency() override;
    void AwakeAfterLoad(int awakeMode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

    // "Placed on a NavMesh".
    bool InCrowd() const { return m_AgentHandle != -1; }
    // Gives -1 outside the crowd, so check InCrowd before passing the result on.
    int GetCrowdHandle() const { return m_AgentHandle; }
    // Leaves the crowd (when the crowd is purged or the component is switched off).
    void LeaveCrowd();
    // After the crowd's step: stopping, re-planning and the write-back to the transform.
    void UpdateState(float dt);
    // The consistency clamps, then the crowd parameters when in the crowd.
    void UpdateCrowdParams();

    bool SetDestination(const Vector3f& target);
    Vector3f GetDestination() const;
    void Stop(bool stopUpdates);
    void Resume();
    void ResetPath();
    bool SetPath(const NavMeshPath& path);
    void CopyPath(NavMeshPath& path) const;
    int CalculatePolygonPath(const Vector3f& target, NavMeshPath& path);
    bool Raycast(const Vector3f& target, NavMeshHit& hit);
    bool DistanceToEdge(NavMeshHit& hit);
    bool SamplePathPosition(unsigned int areaMask, float maxDistance, NavMeshHit& hit);
    float GetRemainingDistance() const;
    void Move(const Vector3f& offset);

    Vector3f GetNextPosition() const;
    void SetNextPosition(const Vector3f& position);
    Vector3f GetVelocity() const;
    void SetVelocity(const Vector3f& velocity);
    Vector3f GetDesiredVelocity() const;
    Vector3f GetSteeringTarget() const;
    Vector3f GetPathEndPosition() const;
    bool HasPath() const;
    bool PathPending() const;
    int GetPathStatus() const;
    bool IsPathStale() const;
    bool IsOnOffMeshLink() const;
    void CompleteOffMeshLink();
    OffMeshLinkData GetCurrentOffMeshLinkData() const;
    void ActivateCurrentOffMeshLink(bool activated);
    float GetLayerCost(unsigned int layer) const;
    void SetLayerCost(unsigned int layer, float cost);

    float GetRadius() const { return m_Radius; }
    void SetRadius(float value);
    float GetHeight() const { return m_Height; }
    void SetHeight(float value);
    float GetBaseOffset() const { return m_BaseOffset; }
    void SetBaseOffset(float value);
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float value);
    float GetAngularSpeed() const { return m_AngularSpeed; }
    void SetAngularSpeed(float value);
    float GetAcceleration() const { return m_Acceleration; }
    void SetAcceleration(float value);
    float GetStoppingDistance() const { return m_StoppingDistance; }
    // A plain store: the value is neither clamped nor handed to the crowd by this call.
    void SetStoppingDistance(float value) { m_StoppingDistance = value; }
    int GetObstacleAvoidanceType() const { return m_ObstacleAvoidanceType; }
    void SetObstacleAvoidanceType(int value);
    UInt32 GetWalkableMask() const { return m_WalkableMask; }
    void SetWalkableMask(UInt32 value);
    bool GetAutoTraverseOffMeshLink() const { return m_AutoTraverseOffMeshLink; }
    void SetAutoTraverseOffMeshLink(bool value);
    bool GetAutoRepath() const { return m_AutoRepath; }
    // Changes the setting alone; a path already being followed is not touched by this call.
    void SetAutoRepath(bool value) { m_AutoRepath = value; }
    // The comparison turns the masked bit into a bool: flags 3 give 3 & 1 = 1, so true, while
    // flags 2 give 0, so false.
    bool GetUpdatePosition() const { return (m_StateFlags & kUpdatePosition) != 0; }
    void SetUpdatePosition(bool value);
    // Independent of the position bit, so an agent can be moved without being turned, or the
    // reverse.
    bool GetUpdateRotation() const { return (m_StateFlags & kUpdateRotation) != 0; }
    void SetUpdateRotation(bool value);

    // The whole word, including the stopping-distance and script-stop bits, which have no getter
    // of their own in this class.
    int GetStateFlags() const { return m_StateFlags; }
    PolyRef GetTargetPolygon() const { return m_TargetPolygon; }
    float GetHeading() const { return m_Heading; }

    // Whether the transform's change message reaches agents; off during the agents' own write-back.
    static bool IsTransformChangeDelivered();
    void OnTransformChanged(int mask);

private:
    Transform* GetAgentTransform() const;
    CrowdManager* GetCrowd() const;
    const CrowdAgent* GetCrowdAgent() const;
    // Logs the message for a call made while not in the crowd; true when in the crowd.
    bool CheckInCrowd(const char* word) const;
    void FillCrowdParams(CrowdAgentParams& params) const;
    // The base offset (0, offset, 0) through the transform's rotation and scale.
    Vector3f BaseOffsetVector() const;
    void WriteTransformPosition(const Vector3f& crowdPosition);
    void UpdateRotation(float dt);
    float ReadTransformYaw() const;

    float m_Radius;
    float m_Speed;
    float m_Acceleration;
    float m_AngularSpeed;
    float m_StoppingDistance;
    bool m_AutoTraverseOffMeshLink;
    bool m_AutoRepath;
    float m_Height;
    float m_BaseOffset;
    UInt32 m_WalkableMask;
    int m_ObstacleAvoidanceType;

    // InCrowd tests nothing but this value, so whatever gives up the crowd agent must also put -1
    // back here. Note that 0 counts as a valid handle.
    int m_AgentHandle;
    PolyRef m_TargetPolygon;
    Vector3f m_Destination;
    float m_Heading;
    // Holds the enum bits above; set or clear one bit at a time so that the others survive.
    int m_StateFlags;
};

int RegisterClass_NavMeshAgent();

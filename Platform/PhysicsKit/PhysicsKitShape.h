#pragma once

#include "Platform/PhysicsKit/PhysicsKitTypes.h"

class PhysicsKitActor;
class PhysicsKitShapeBody;
class btTransform;

// Shape flags.
enum
{
    kPhysicsKitTriggerOnEnter = 1,
    kPhysicsKitTriggerOnLeave = 2,
    kPhysicsKitTriggerOnStay = 4,
    kPhysicsKitTriggerEnable = 7,
    kPhysicsKitShapeNotRaycastable = 64,
    kPhysicsKitShapeDynamicDynamicCCD = 0x2000,
};

// A world-space ray hit on one shape.
struct PhysicsKitRaycastHit
{
    class PhysicsKitShape* shape = nullptr;
    float point[3] = { 0, 0, 0 };
    float normal[3] = { 0, 0, 0 };
    unsigned faceID = 0;
    float distance = 0;
    float u = 0;
    float v = 0;
};

// One box, sphere or capsule of an actor. Trigger shapes are volumes that report overlaps and
// never collide.
class PhysicsKitShape
{
public:
    PhysicsKitActor& GetActor() const { return *m_Actor; }
    PhysicsKitShapeType GetType() const { return m_Type; }
    void* userData = nullptr;

    uint32_t GetFlags() const { return m_Flags; }
    bool GetFlag(uint32_t flag) const { return (m_Flags & flag) != 0; }
    void SetFlag(uint32_t flag, bool value);
    bool IsTrigger() const { return (m_Flags & kPhysicsKitTriggerEnable) != 0; }

    int GetGroup() const { return m_Group; }
    void SetGroup(int group);
    int GetMaterial() const { return m_Material; }
    void SetMaterial(int index);

    void GetLocalPose(float position[3], float rotation[4]) const;
    void SetLocalPose(const float position[3], const float rotation[4]);
    void GetGlobalPose(float position[3], float rotation[4]) const;
    // Moves the shape's static actor so the shape sits at this world pose.
    void SetGlobalPose(const float position[3], const float rotation[4]);

    // Box half extents, sphere radius, capsule radius and cylinder height.
    void GetDimensions(float dimensions[3]) const;
    void SetDimensions(const float halfExtents[3]);
    void SetRadius(float radius);
    void SetHeight(float height);
    float GetVolume() const;

    void GetWorldBounds(float minimum[3], float maximum[3]) const;
    // The shape's own ray test; a ray that starts inside the shape does not hit it.
    bool Raycast(const float origin[3], const float direction[3], float maxDistance, PhysicsKitRaycastHit& hit) const;
    // Exact: the sphere and the shape share at least one point.
    bool CheckOverlapSphere(const float center[3], float radius) const;
    // Squared distance from a point to the shape (0 inside).
    float SquaredDistance(const float point[3]) const;

    // Points and triangles of a simple mesh kept for continuous collision.
    void SetCCDSkeleton(const float* points, int pointCount, const unsigned* triangles, int triangleCount);
    bool HasCCDSkeleton() const { return m_CCDRadius > 0; }
    float GetCCDRadius() const { return m_CCDRadius; }

    PhysicsKitShapeBody* GetBody() const { return m_Body; }

    // Convex and triangle-mesh shapes: the kit mesh they were made from and the mesh flags.
    class PhysicsKitMesh* GetMesh() const;
    uint32_t GetMeshFlags() const;
    // Wheel shapes: the wheel; null for any other shape.
    class PhysicsKitWheel* GetWheel() const;

private:
    friend class PhysicsKitActor;
    PhysicsKitShape(PhysicsKitActor& actor, const PhysicsKitShapeDesc& desc);
    ~PhysicsKitShape();
    bool RaycastField(const btTransform& pose, const float origin[3], const float direction[3], double length, float maxDistance,
                      PhysicsKitRaycastHit& hit) const;

    PhysicsKitActor* m_Actor;
    PhysicsKitShapeType m_Type;
    uint32_t m_Flags;
    int m_Group;
    int m_Material;
    float m_CCDRadius = 0;
    PhysicsKitShapeBody* m_Body;
};

// Checks a shape description the way actors do when they create shapes.
bool PhysicsKitIsValidShapeDesc(const PhysicsKitShapeDesc& desc);

#pragma once

#include "Platform/PhysicsKit/PhysicsKitForceMode.h"

#include <stdint.h>
#include <vector>

class PhysicsKitActor;
class PhysicsKitClothMesh;
class PhysicsKitScene;
class PhysicsKitUserStream;

// Cloth-mesh description flags: kPhysicsKitMesh16BitIndices (2) and tearable.
enum
{
    kPhysicsKitClothMeshTearable = 256,
};

// Cloth flags.
enum
{
    kPhysicsKitClothPressure = 1,
    kPhysicsKitClothStatic = 2,
    kPhysicsKitClothDisableCollision = 4,
    kPhysicsKitClothSelfCollision = 8,
    kPhysicsKitClothGravity = 0x20,
    kPhysicsKitClothBending = 0x40,
    kPhysicsKitClothDamping = 0x100,
    kPhysicsKitClothCollisionTwoWay = 0x200,
    kPhysicsKitClothTearable = 0x1000,
};

// Attachment flags.
enum
{
    kPhysicsKitClothAttachmentTwoWay = 1,
    kPhysicsKitClothAttachmentTearable = 2,
};

struct PhysicsKitClothMeshDesc
{
    uint32_t numVertices = 0;
    uint32_t numTriangles = 0;
    uint32_t pointStrideBytes = 0;
    uint32_t triangleStrideBytes = 0;
    const void* points = nullptr;
    const void* triangles = nullptr; // 16-bit indices
    uint32_t flags = 0;
};

// Where the kit writes a cloth's state after every step. Counts are written through the pointers.
struct PhysicsKitClothReceiveBuffers
{
    void* positions = nullptr;
    uint32_t positionStride = 0;
    void* normals = nullptr;
    uint32_t normalStride = 0;
    uint32_t maxVertices = 0;
    uint32_t* numVertices = nullptr;
    void* indices = nullptr;
    uint32_t indexStride = 0;
    uint32_t maxIndices = 0;
    uint32_t* numIndices = nullptr;
    void* parentIndices = nullptr;
    uint32_t parentIndexStride = 0;
    uint32_t maxParentIndices = 0;
    uint32_t* numParentIndices = nullptr;
    uint32_t flags = 0;
};

// Description defaults are the kit's own.
struct PhysicsKitClothDesc
{
    PhysicsKitClothMesh* clothMesh = nullptr;
    float thickness = 0.01f;
    float selfCollisionThickness = 0.01f;
    float density = 1.0f;
    float bendingStiffness = 1.0f;
    float stretchingStiffness = 1.0f;
    float dampingCoefficient = 0.5f;
    float friction = 0.5f;
    float pressure = 1.0f;
    float tearFactor = 1.5f;
    float attachmentTearFactor = 1.5f;
    float attachmentResponseCoefficient = 0.2f;
    float collisionResponseCoefficient = 0.2f;
    float wakeUpCounter = 0.4f;
    uint32_t flags = kPhysicsKitClothGravity;
    int collisionGroup = 0;
    void* userData = nullptr;
    PhysicsKitClothReceiveBuffers meshData;
};

// Per simulated vertex of a constrained cloth: how far it may leave its constrain position.
struct PhysicsKitClothConstrainCoefficients
{
    float maxDistance;
    float maxDistanceBias;
    float collisionSphereRadius;
    float collisionSphereDistance;
};

// False with nothing cooked for a description the kit cannot use (no vertices or triangles, short
// strides, indices past the vertices, more than 65,535 vertices) or a stream that refuses the bytes.
bool PhysicsKitCookClothMesh(const PhysicsKitClothMeshDesc& desc, PhysicsKitUserStream& stream);
// Null (with the reason in error, when given) for a stream that is not a cooked cloth mesh.
PhysicsKitClothMesh* PhysicsKitCreateClothMesh(PhysicsKitUserStream& stream, const char** error = nullptr);
void PhysicsKitReleaseClothMesh(PhysicsKitClothMesh* mesh);
int PhysicsKitLiveClothMeshCount();
int PhysicsKitClothMeshVertexCount(const PhysicsKitClothMesh* mesh);
bool PhysicsKitClothMeshIsTearable(const PhysicsKitClothMesh* mesh);

// A position-based cloth: vertices with stretching and bending distance constraints, solved a few
// times per sub-step of at most 1/60 s, colliding with the scene's actors as spheres, boxes and
// capsules grown by the thickness (pushing dynamic ones back, scaled by the collision response
// coefficient, with two-way collision). With the pressure flag the volume the mesh encloses is held
// at pressure times its volume at creation; with self-collision vertices that are not neighbours
// keep the self-collision thickness apart. Made and released by its scene (PhysicsKitScene::CreateCloth).
class PhysicsKitCloth
{
public:
    PhysicsKitScene& GetScene() const { return m_Scene; }
    PhysicsKitClothMesh* GetClothMesh() const { return m_Desc.clothMesh; }
    void* GetUserData() const { return m_Desc.userData; }
    int GetNumberOfVertices() const { return (int)(m_Positions.size() / 3); }
    void GetPosition(int vertex, float position[3]) const;

    void SetThickness(float value) { m_Desc.thickness = value; }
    float GetThickness() const { return m_Desc.thickness; }
    void SetSelfCollisionThickness(float value) { m_Desc.selfCollisionThickness = value; }
    void SetBendingStiffness(float value) { m_Desc.bendingStiffness = value; }
    float GetBendingStiffness() const { return m_Desc.bendingStiffness; }
    void SetStretchingStiffness(float value) { m_Desc.stretchingStiffness = value; }
    float GetStretchingStiffness() const { return m_Desc.stretchingStiffness; }
    void SetDampingCoefficient(float value) { m_Desc.dampingCoefficient = value; }
    float GetDampingCoefficient() const { return m_Desc.dampingCoefficient; }
    void SetFriction(float value) { m_Desc.friction = value; }
    float GetFriction() const { return m_Desc.friction; }
    void SetPressure(float value) { m_Desc.pressure = value; }
    float GetPressure() const { return m_Desc.pressure; }
    void SetTearFactor(float value) { m_Desc.tearFactor = value; }
    float GetTearFactor() const { return m_Desc.tearFactor; }
    void SetAttachmentTearFactor(float value) { m_Desc.attachmentTearFactor = value; }
    float GetAttachmentTearFactor() const { return m_Desc.attachmentTearFactor; }
    void SetAttachmentResponseCoefficient(float value) { m_Desc.attachmentResponseCoefficient = value; }
    float GetAttachmentResponseCoefficient() const { return m_Desc.attachmentResponseCoefficient; }
    void SetCollisionResponseCoefficient(float value) { m_Desc.collisionResponseCoefficient = value; }
    float GetCollisionResponseCoefficient() const { return m_Desc.collisionResponseCoefficient; }
    float GetDensity() const { return m_Desc.density; }
    void SetFlags(uint32_t flags) { m_Desc.flags = flags; }
    uint32_t GetFlags() const { return m_Desc.flags; }
    int GetGroup() const { return m_Desc.collisionGroup; }

    void SetExternalAcceleration(const float acceleration[3]);
    void GetExternalAcceleration(float acceleration[3]) const;

    void WakeUp(float wakeCounter);
    void PutToSleep();
    bool IsSleeping() const { return m_Sleeping; }

    // Skinned cloth: positions (stride bytes apart) replace the simulated ones; constrain positions
    // and normals and the per-vertex coefficients pin each vertex within its max distance.
    void SetPositions(const void* positions, uint32_t stride);
    void SetConstrainPositions(const void* positions, uint32_t stride);
    void SetConstrainNormals(const void* normals, uint32_t stride);
    void SetConstrainCoefficients(const PhysicsKitClothConstrainCoefficients* coefficients, uint32_t stride);

    // Vertices inside the actor's shape (grown by the thickness) move with the actor from now on.
    void AttachToShape(PhysicsKitActor* actor, int shape, uint32_t flags);
    void DetachFromShape(PhysicsKitActor* actor, int shape);
    int GetAttachedVertexCount() const;
    // Every vertex within radius of position receives the force in the mode given.
    void AddDirectedForceAtPos(const float position[3], const float force[3], float radius, int mode);

    // One step of elapsed seconds; the receive buffers get the result.
    void Simulate(float elapsed, const float gravity[3]);
    // The scene forgets an actor released while attached.
    void ForgetActor(PhysicsKitActor* actor);

private:
    friend class PhysicsKitScene;
    PhysicsKitCloth(PhysicsKitScene& scene, const PhysicsKitClothDesc& desc);
    ~PhysicsKitCloth();

    struct Attachment
    {
        int vertex;
        PhysicsKitActor* actor;
        int shape;
        float local[3];
        uint32_t flags;
    };
    struct Edge
    {
        int a, b;
        float rest;
        bool bending;
    };

    void BuildEdges();
    void SubStep(float h, const float gravity[3]);
    void SolveEdges(float h);
    void SolveAttachments();
    void SolveConstraints();
    void SolveCollisions(float h);
    void SolveSelfCollisions();
    void SolvePressure();
    float EnclosedVolume() const;
    void Tear();
    void UpdateNormals();
    void WriteReceiveBuffers();

    PhysicsKitScene& m_Scene;
    PhysicsKitClothDesc m_Desc;
    std::vector<float> m_Positions; // x, y, z per vertex
    std::vector<float> m_Previous;
    std::vector<float> m_RestPositions;
    std::vector<float> m_Velocities;
    std::vector<float> m_Normals;
    std::vector<float> m_InverseMasses;
    std::vector<uint16_t> m_Indices;
    std::vector<uint16_t> m_Parents; // per vertex past the cooked ones: the vertex it was torn from
    std::vector<Edge> m_Edges;
    std::vector<Attachment> m_Attachments;
    std::vector<float> m_ConstrainPositions;
    std::vector<float> m_ConstrainNormals;
    std::vector<PhysicsKitClothConstrainCoefficients> m_Coefficients;
    std::vector<float> m_PendingVelocity; // directed forces waiting for the next step
    float m_ExternalAcceleration[3] = { 0, 0, 0 };
    float m_WakeCounter;
    bool m_Sleeping = false;
    uint32_t m_CookedVertexCount;
    float m_RestVolume = 0.0f;
    uint32_t m_VertexCapacity;
};

#pragma once

#include <map>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

class PhysicsKitScene;

// The Bullet objects behind one scene (seen only inside the kit).
class PhysicsKitWorld
{
public:
    explicit PhysicsKitWorld(PhysicsKitScene& scene);
    ~PhysicsKitWorld();

    PhysicsKitScene& scene;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    // (actor body, shape, actor body, shape) with the lower body first -> flags
    std::map<std::vector<const void*>, uint32_t> shapePairFlags;
    // The material generation the kept contacts last took their materials at, whether a material
    // of the scene needs the slip, and whether a first touch waits for its bounce.
    uint32_t materialGeneration = ~0u;
    bool slipMaterials = true;
    bool bouncePending = false;
};

// One actor's Bullet body and shapes.
class PhysicsKitActorBody
{
public:
    PhysicsKitScene* scene = nullptr;
    bool dynamic = false;
    int solverIterationCount = 4;
    int group = 0;
    std::vector<int> shapeMaterials;
    std::vector<int> shapeGroups;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
};

#pragma once

#include <map>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "Platform/PhysicsKit/PhysicsKitBodyPool.h"
#include "Platform/PhysicsKit/PhysicsKitDynamicsWorld.h"

class PhysicsKitActor;
class PhysicsKitScene;
class PhysicsKitShape;
class PhysicsKitReportState;

// A world's dispatcher, which knows the world's scene for the callbacks it makes.
class PhysicsKitDispatcher : public btCollisionDispatcher
{
public:
    PhysicsKitDispatcher(btCollisionConfiguration* configuration, PhysicsKitScene& owner)
        : btCollisionDispatcher(configuration), scene(owner)
    {
    }

    PhysicsKitScene& scene;
};

// The Bullet objects behind one scene (seen only inside the kit).
class PhysicsKitWorld
{
public:
    explicit PhysicsKitWorld(PhysicsKitScene& scene);
    ~PhysicsKitWorld();

    PhysicsKitScene& scene;
    // The actors, their bodies and records: released with their actors, before the world goes.
    PhysicsKitBodyPool actorPool;
    PhysicsKitBodyPool bodyPool;
    PhysicsKitBodyPool recordPool;
    // Bullet's small blocks made for the actors (PhysicsKitBlockScope); freed up to the broadphase's end.
    PhysicsKitBodyPool blockPool;
    btDefaultCollisionConfiguration configuration;
    PhysicsKitDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PhysicsKitDynamicsWorld world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    // (actor body, shape, actor body, shape) with the lower body first -> flags
    std::map<std::vector<const void*>, uint32_t> shapePairFlags;
    std::unique_ptr<PhysicsKitReportState> reports;
    unsigned nextActorSerial = 0;
    // The material generation the kept contacts last took their materials at, whether a material
    // of the scene needs the slip, and whether a first touch waits for its bounce.
    uint32_t materialGeneration = ~0u;
    bool slipMaterials = true;
    bool bouncePending = false;
    // Trigger shapes of all actors: without any, the step's trigger work is skipped.
    int triggerShapeCount = 0;
    // Wheel shapes of all actors, stepped before each step.
    std::vector<class PhysicsKitShape*> wheels;
};

// User index of a trigger's stand-in object.
const int kPhysicsKitTriggerProxyTag = 0x54524947;

// One actor's Bullet body and shapes.
class PhysicsKitActorBody
{
public:
    // What the passes over every actor read at each step come first, in as few cache lines as fit.
    std::unique_ptr<btRigidBody, PhysicsKitBodyPool::Release> body;
    bool dynamic = false;
    bool hasMoveTarget = false;
    // Whether massFrame is exactly the identity, so that the actor pose is the body's.
    bool massFrameIdentity = true;
    // Whether Bullet counts the body among the bodies it moves (PhysicsKitDynamicsWorld::movingBodyCount).
    bool moving = false;
    uint32_t bodyFlags = 0;
    float maxAngularVelocity = 7.0f;
    // Applied by the kit each step (Bullet would clamp them to 1).
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    btVector3 velocityBeforeStep = btVector3(0, 0, 0);
    // Force-mode 3 and 4 pushes, spread over the next step.
    btVector3 smoothForce = btVector3(0, 0, 0);
    btVector3 smoothTorque = btVector3(0, 0, 0);
    // Pose of the centre-of-mass frame in actor space; the Bullet body sits at actor pose * massFrame.
    btTransform massFrame = btTransform::getIdentity();

    PhysicsKitScene* scene = nullptr;
    int solverIterationCount = 4;
    int group = 0;
    std::vector<int> shapeMaterials;
    std::vector<int> shapeGroups;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;

    // Shapes in creation order; triggers are not compound children but follow the actor.
    std::vector<PhysicsKitShape*> kitShapes;
    int triggerCount = 0;
    PhysicsKitActor* actor = nullptr;
    void* userData = nullptr;
    unsigned serial = 0;
    uint32_t actorFlags = 0;
    float mass = 1.0f;
    btVector3 massSpaceInertia = btVector3(1, 1, 1);
    btTransform moveTarget = btTransform::getIdentity();
    btEmptyShape emptyShape;
};

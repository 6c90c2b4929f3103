/*
 * Builds a Bullet world of boxes and advances it by one step of the given length per call. Static
 * and dynamic boxes share one path, Add, where a mass of 0 makes a box static. The parts object
 * owns the shapes, motion states and bodies; the Bullet world only points to them, which fixes the
 * order of teardown.
 */
#include "Platform/PhysicsKit/PhysicsKitBareBoxWorld.h"

#include <cmath>
#include <vector>

#include <btBulletDynamicsCommon.h>

class PhysicsKitBareBoxWorldParts
{
public:
    explicit PhysicsKitBareBoxWorldParts(bool poses) : handOutPoses(poses), dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration)
    {
        world.setGravity(btVector3(0, -9.81f, 0));
        btContactSolverInfo& info = world.getSolverInfo();
        info.m_numIterations = 10;
        info.m_splitImpulse = 1;
        info.m_splitImpulsePenetrationThreshold = 0.0f;
    }
    ~PhysicsKitBareBoxWorldParts()
    {
        // Members are destroyed last to first, so the bodies are freed while the world still lists
        // them. Taking them out here keeps the world's own destructor from touching freed bodies.
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }

    void Add(const float p[3], const float h[3], float mass)
    {
        shapes.emplace_back(new btBoxShape(btVector3(h[0], h[1], h[2])));
        btVector3 inertia(0, 0, 0);
        // Static boxes keep zero inertia, which Bullet expects together with mass 0.
        if (mass > 0)
            shapes.back()->calculateLocalInertia(mass, inertia);
        const btTransform start(btQuaternion::getIdentity(), btVector3(p[0], p[1], p[2]));
        btMotionState* poses = nullptr;
        if (handOutPoses && mass > 0)
        {
            motionStates.emplace_back(new btDefaultMotionState(start));
            poses = motionStates.back().get();
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, poses, shapes.back().get(), inertia);
        // A body without a motion state takes its starting pose from this field.
        info.m_startWorldTransform = start;
        bodies.emplace_back(new btRigidBody(info));
        bodies.back()->setSleepingThresholds(0.15f, 0.14f);
        world.addRigidBody(bodies.back().get());
    }

    bool handOutPoses;
    std::vector<std::unique_ptr<btMotionState>> motionStates;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

PhysicsKitBareBoxWorld::PhysicsKitBareBoxWorld(bool handOutPoses) : m_Parts(new PhysicsKitBareBoxWorldParts(handOutPoses))
{
}

PhysicsKitBareBoxWorld::~PhysicsKitBareBoxWorld()
{
}

void PhysicsKitBareBoxWorld::AddStaticBox(const float position[3], const float halfExtents[3])
{
    m_Parts->Add(position, halfExtents, 0.0f);
}

void PhysicsKitBareBoxWorld::AddDynamicBox(const float position[3], const float halfExtents[3], float mass)
{
    m_Parts->Add(position, halfExtents, mass);
}

void PhysicsKitBareBoxWorld::Step(float elapsed)
{
    // With 0 as the substep limit Bullet takes exactly one step of elapsed seconds and carries no
    // remainder to the next call.
    m_Parts->world.stepSimulation(elapsed, 0, elapsed);
}

int PhysicsKitBareBoxWorld::GetBodyCount() const
{
    return (int)m_Parts->bodies.size();
}

// Bodies are numbered in the order they were added, static ones included; body must be below
// GetBodyCount().
void PhysicsKitBareBoxWorld::GetPosition(int body, float position[3]) const
{
    const btVector3& origin = m_Parts->bodies[body]->getWorldTransform().getOrigin();
    position[0] = origin.x();
    position[1] = origin.y();
    position[2] = origin.z();
}

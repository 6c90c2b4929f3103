/*
 * Builds a plain Bullet world of one static floor and a pile of unit-mass boxes, then steps it and
 * reads back box heights. The floor is the first body added and the boxes follow in index order,
 * which is what BoxHeight relies on.
 */
#include "Platform/PhysicsKit/Reference/PhysicsKitReferencePile.h"

#include <vector>

#include <btBulletDynamicsCommon.h>

// The world takes the addresses of the members above it, so they must be declared first and
// thereby outlive it.
struct PhysicsKitReferencePile::World
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{ &configuration };
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{ &dispatcher, &broadphase, &solver, &configuration };
    btBoxShape floorShape{ btVector3(50, 0.5f, 50) };
    btBoxShape boxShape{ btVector3(0.25f, 0.25f, 0.25f) };
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    // Bodies are freed before the world, which would otherwise still hold pointers to them.
    ~World()
    {
        for (std::unique_ptr<btRigidBody>& body : bodies)
            world.removeRigidBody(body.get());
    }
};

// Box 237 is column 7, row 3, layer 2: x 3.15, y 1.7, z 1.35.
void PhysicsKitPileBoxPosition(int box, float position[3])
{
    position[0] = (float)(box % 10) * 0.45f;
    position[1] = 0.5f + (float)(box / 100) * 0.6f;
    position[2] = (float)(box / 10 % 10) * 0.45f;
}

PhysicsKitReferencePile::PhysicsKitReferencePile(int boxes) : m_World(new World())
{
    btContactSolverInfo& info = m_World->world.getSolverInfo();
    info.m_numIterations = 10;
    info.m_splitImpulse = 1;
    info.m_splitImpulsePenetrationThreshold = 0.0f;
    info.m_restitutionVelocityThreshold = 2.0f;
    m_World->world.setGravity(btVector3(0, -9.81f, 0));

    btRigidBody::btRigidBodyConstructionInfo floorInfo(0, nullptr, &m_World->floorShape);
    // Half a unit high and centred at -0.5, so the floor's top is at y = 0.
    floorInfo.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
    floorInfo.m_friction = 0.6f;
    m_World->bodies.emplace_back(new btRigidBody(floorInfo));
    m_World->world.addRigidBody(m_World->bodies.back().get());

    btVector3 inertia;
    m_World->boxShape.calculateLocalInertia(1.0f, inertia);
    for (int i = 0; i < boxes; ++i)
    {
        float p[3];
        PhysicsKitPileBoxPosition(i, p);
        btRigidBody::btRigidBodyConstructionInfo boxInfo(1.0f, nullptr, &m_World->boxShape, inertia);
        boxInfo.m_startWorldTransform.setOrigin(btVector3(p[0], p[1], p[2]));
        boxInfo.m_friction = 0.6f;
        boxInfo.m_linearSleepingThreshold = 0.15f;
        boxInfo.m_angularSleepingThreshold = 0.14f;
        m_World->bodies.emplace_back(new btRigidBody(boxInfo));
        m_World->world.addRigidBody(m_World->bodies.back().get());
    }
}

PhysicsKitReferencePile::~PhysicsKitReferencePile()
{
}

void PhysicsKitReferencePile::Step(float elapsed)
{
    // Zero substeps makes Bullet take one step of exactly the elapsed time, with no remainder
    // carried over.
    m_World->world.stepSimulation(elapsed, 0, elapsed);
}

float PhysicsKitReferencePile::BoxHeight(int box) const
{
    // Skips the floor at index 0; box must be below the count given to the constructor.
    return m_World->bodies[box + 1]->getWorldTransform().getOrigin().y();
}

/*
 * Runs the kit's work before each Bullet step, either joined with Bullet's first passes or ahead
 * of them. saveKinematicState decides which, and the two later overrides follow its flags, so it
 * has to run first in each step.
 */
#include "Platform/PhysicsKit/PhysicsKitDynamicsWorld.h"

#include "Platform/PhysicsKit/PhysicsKitActor.h"
#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitWorld.h"

PhysicsKitDynamicsWorld::PhysicsKitDynamicsWorld(PhysicsKitScene& scene, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                                 btConstraintSolver* solver, btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), m_Scene(scene)
{
}

// Bullet's step starts here, then applies gravity, steps the wheels (the tick callback) and
// predicts the motion; each of these works on one body at a time.
void PhysicsKitDynamicsWorld::saveKinematicState(btScalar timeStep)
{
    // The counts differ when Bullet holds moving bodies the kit did not count; the separate passes
    // then cover them.
    m_Joined = m_Scene.GetJoints().empty() && movingBodyCount == m_nonStaticRigidBodies.size();
    if (!m_Joined)
    {
        m_MotionPredicted = false;
        PhysicsKitActor::BeforeStep(m_Scene, timeStep);
        PhysicsKitJoint::BeforeStep(m_Scene, timeStep);
        btDiscreteDynamicsWorld::saveKinematicState(timeStep);
        return;
    }
    // Wheels step between gravity and prediction, so with wheels present prediction stays with
    // Bullet.
    m_MotionPredicted = m_Scene.GetWorld()->wheels.empty();
    PhysicsKitActor::BeforeStepWithBullet(m_Scene, timeStep, m_MotionPredicted);
}

void PhysicsKitDynamicsWorld::applyGravity()
{
    if (!m_Joined)
        btDiscreteDynamicsWorld::applyGravity();
}

void PhysicsKitDynamicsWorld::predictUnconstraintMotion(btScalar timeStep)
{
    // Cleared on use, so one joined pass skips one prediction.
    if (m_MotionPredicted)
        m_MotionPredicted = false;
    else
        btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
}

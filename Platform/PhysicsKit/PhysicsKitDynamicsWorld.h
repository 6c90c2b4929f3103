#pragma once

#include <btBulletDynamicsCommon.h>

class PhysicsKitScene;

// Bullet's world of a scene, which runs the kit's passes before each step itself. Without joints
// (whose pass comes between), the kit's work on each actor and Bullet's first passes over the
// bodies (kinematic state, gravity and, without wheels to step in between, damping and predicted
// pose) are one pass, so that each body is fetched once for all of them.
class PhysicsKitDynamicsWorld : public btDiscreteDynamicsWorld
{
public:
    PhysicsKitDynamicsWorld(PhysicsKitScene& scene, btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                            btCollisionConfiguration* configuration);

    // Bodies Bullet moves (those added while not static), as the kit counts them.
    int movingBodyCount = 0;

protected:
    void saveKinematicState(btScalar timeStep) override;
    void applyGravity() override;
    void predictUnconstraintMotion(btScalar timeStep) override;

private:
    PhysicsKitScene& m_Scene;
    bool m_Joined = false;
    bool m_MotionPredicted = false;
};

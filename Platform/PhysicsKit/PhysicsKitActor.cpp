#include "Platform/PhysicsKit/PhysicsKitActor.h"

#include "Platform/PhysicsKit/PhysicsKitWorld.h"

PhysicsKitActor::~PhysicsKitActor()
{
    delete m_Body;
}

bool PhysicsKitActor::IsDynamic() const
{
    return m_Body->dynamic;
}

bool PhysicsKitActor::IsSleeping() const
{
    return m_Body->dynamic && m_Body->body->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsKitActor::GetGlobalPosition(float position[3]) const
{
    const btVector3& origin = m_Body->body->getWorldTransform().getOrigin();
    for (int i = 0; i < 3; ++i)
        position[i] = origin[i];
}

void PhysicsKitActor::GetGlobalOrientation(float rotation[4]) const
{
    btQuaternion q = m_Body->body->getWorldTransform().getRotation();
    rotation[0] = q.x();
    rotation[1] = q.y();
    rotation[2] = q.z();
    rotation[3] = q.w();
}

void PhysicsKitActor::SetGlobalPose(const float position[3], const float rotation[4])
{
    btTransform pose(btQuaternion(rotation[0], rotation[1], rotation[2], rotation[3]), btVector3(position[0], position[1], position[2]));
    m_Body->body->setWorldTransform(pose);
    if (m_Body->body->getMotionState() == nullptr)
        m_Body->body->setInterpolationWorldTransform(pose);
    m_Body->body->activate(true);
}

void PhysicsKitActor::GetLinearVelocity(float velocity[3]) const
{
    const btVector3& v = m_Body->body->getLinearVelocity();
    for (int i = 0; i < 3; ++i)
        velocity[i] = v[i];
}

void PhysicsKitActor::SetLinearVelocity(const float velocity[3])
{
    if (!m_Body->dynamic)
        return;
    m_Body->body->setLinearVelocity(btVector3(velocity[0], velocity[1], velocity[2]));
    m_Body->body->activate(true);
}

void PhysicsKitActor::GetAngularVelocity(float velocity[3]) const
{
    const btVector3& v = m_Body->body->getAngularVelocity();
    for (int i = 0; i < 3; ++i)
        velocity[i] = v[i];
}

void PhysicsKitActor::SetAngularVelocity(const float velocity[3])
{
    if (!m_Body->dynamic)
        return;
    m_Body->body->setAngularVelocity(btVector3(velocity[0], velocity[1], velocity[2]));
    m_Body->body->activate(true);
}

int PhysicsKitActor::GetSolverIterationCount() const
{
    return m_Body->solverIterationCount;
}

int PhysicsKitActor::GetGroup() const
{
    return m_Body->group;
}

int PhysicsKitActor::GetShapeCount() const
{
    return (int)m_Body->shapes.size();
}

int PhysicsKitActor::GetShapeMaterial(int shape) const
{
    return shape >= 0 && shape < GetShapeCount() ? m_Body->shapeMaterials[shape] : -1;
}

int PhysicsKitActor::GetShapeGroup(int shape) const
{
    return shape >= 0 && shape < GetShapeCount() ? m_Body->shapeGroups[shape] : -1;
}

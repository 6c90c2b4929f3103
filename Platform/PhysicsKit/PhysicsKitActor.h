#pragma once

class PhysicsKitScene;
class PhysicsKitActorBody;

// A static or dynamic actor of one scene with its primitive shapes.
class PhysicsKitActor
{
public:
    bool IsDynamic() const;
    bool IsSleeping() const;
    void GetGlobalPosition(float position[3]) const;
    void GetGlobalOrientation(float rotation[4]) const; // x, y, z, w
    void SetGlobalPose(const float position[3], const float rotation[4]);
    void GetLinearVelocity(float velocity[3]) const;
    void SetLinearVelocity(const float velocity[3]);
    void GetAngularVelocity(float velocity[3]) const;
    void SetAngularVelocity(const float velocity[3]);
    int GetSolverIterationCount() const;
    int GetGroup() const;
    int GetShapeCount() const;
    int GetShapeMaterial(int shape) const;
    int GetShapeGroup(int shape) const;

    PhysicsKitActorBody* GetBody() const { return m_Body; }

private:
    friend class PhysicsKitScene;
    explicit PhysicsKitActor(PhysicsKitActorBody* body) : m_Body(body) {}
    ~PhysicsKitActor();

    PhysicsKitActorBody* m_Body;
};

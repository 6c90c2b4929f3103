#pragma once

#include <memory>

class PhysicsKitBareBoxWorldParts;

// A plain Bullet world of boxes set up as the kit sets up its scenes (solver iterations, split
// impulse, sleeping), for measuring the kit against Bullet alone. With handOutPoses each dynamic
// box has a motion state, which Bullet's step gives the pose of every awake body, as a program
// that shows its boxes needs (the engine writes those poses to the transforms).
class PhysicsKitBareBoxWorld
{
public:
    explicit PhysicsKitBareBoxWorld(bool handOutPoses = false);
    ~PhysicsKitBareBoxWorld();

    void AddStaticBox(const float position[3], const float halfExtents[3]);
    void AddDynamicBox(const float position[3], const float halfExtents[3], float mass);
    void Step(float elapsed);
    int GetBodyCount() const;
    void GetPosition(int body, float position[3]) const;

private:
    std::unique_ptr<PhysicsKitBareBoxWorldParts> m_Parts;
};

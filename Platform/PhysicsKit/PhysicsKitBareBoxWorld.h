#pragma once

#include <memory>

class PhysicsKitBareBoxWorldParts;

// A plain Bullet world of boxes set up as the kit sets up its scenes (solver iterations, split
// impulse, sleeping), for measuring the kit against Bullet alone.
class PhysicsKitBareBoxWorld
{
public:
    PhysicsKitBareBoxWorld();
    ~PhysicsKitBareBoxWorld();

    void AddStaticBox(const float position[3], const float halfExtents[3]);
    void AddDynamicBox(const float position[3], const float halfExtents[3], float mass);
    void Step(float elapsed);
    int GetBodyCount() const;
    void GetPosition(int body, float position[3]) const;

private:
    std::unique_ptr<PhysicsKitBareBoxWorldParts> m_Parts;
};

#pragma once

#include <memory>

// Bare Bullet with the kit's world settings and no kit callbacks: the reference the kit's step is
// measured against. Boxes of half size 0.25 with friction 0.6 are dropped in a grid of 10 x 10
// columns onto a static floor.
class PhysicsKitReferencePile
{
public:
    explicit PhysicsKitReferencePile(int boxes);
    ~PhysicsKitReferencePile();
    void Step(float elapsed);
    // The height of box i.
    float BoxHeight(int box) const;

private:
    struct World;
    std::unique_ptr<World> m_World;
};

// Where box i of a pile starts.
void PhysicsKitPileBoxPosition(int box, float position[3]);

#pragma once

#include <stdint.h>

class PhysicsKitActor;
class PhysicsKitScene;
class PhysicsKitShape;

// Trigger statuses.
enum
{
    kPhysicsKitTriggerStatusEnter = 1,
    kPhysicsKitTriggerStatusLeave = 2,
    kPhysicsKitTriggerStatusStay = 4,
};

// Contact-pair flags of a point whose shape was released.
enum
{
    kPhysicsKitDeletedShape0 = 8,
    kPhysicsKitDeletedShape1 = 16,
};

struct PhysicsKitContactPoint
{
    PhysicsKitShape* shapes[2];
    uint32_t flags;
    float point[3];
    // Points from actor 1 towards actor 0.
    float normal[3];
    float separation;
};

// A pair of touching actors, actor 0 the one created first.
struct PhysicsKitContactPair
{
    PhysicsKitActor* actors[2];
    float sumNormalForce[3];
    float sumFrictionForce[3];
    // The actors' linear velocities before the contact was solved: for a start of touch those
    // from when the pair first came within reach, else those at the start of the last step.
    float velocities[2][3];
    const PhysicsKitContactPoint* points;
    int pointCount;
};

class PhysicsKitTriggerReport
{
public:
    virtual ~PhysicsKitTriggerReport() {}
    virtual void OnTrigger(PhysicsKitShape& triggerShape, PhysicsKitShape& otherShape, int status) = 0;
};

class PhysicsKitContactReport
{
public:
    virtual ~PhysicsKitContactReport() {}
    // events: start touch 2, end touch 4, touch 8, as the actor groups' pair flags ask.
    virtual void OnContactNotify(const PhysicsKitContactPair& pair, uint32_t events) = 0;
};

// After each step (and zero step): diffs the trigger overlaps and the touching actor pairs
// against the previous step and calls the scene's reports, in actor creation order.
void PhysicsKitReportStep(PhysicsKitScene& scene, float elapsed);
// Group flags and ignored shape pairs allow the two shapes to meet.
bool PhysicsKitShapesMayTouch(const PhysicsKitShape& a, const PhysicsKitShape& b);
void PhysicsKitForgetShape(PhysicsKitScene& scene, const PhysicsKitShape& shape);
void PhysicsKitForgetActor(PhysicsKitScene& scene, const PhysicsKitActor& actor);

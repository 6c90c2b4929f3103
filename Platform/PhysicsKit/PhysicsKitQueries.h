#pragma once

#include <stdint.h>
#include <vector>

class PhysicsKitActor;
class PhysicsKitScene;
class PhysicsKitShape;
struct PhysicsKitRaycastHit;

// Scene queries. Groups is a mask of shape groups; rays and sweeps skip shapes flagged not
// raycastable, overlaps do not. Results come in actor creation order, then shape order, except
// the single-hit queries, which answer the nearest. A negative or NaN distance or radius
// answers nothing.
bool PhysicsKitRaycastClosest(const PhysicsKitScene& scene, const float origin[3], const float direction[3], float maxDistance, uint32_t groups,
                              PhysicsKitRaycastHit& hit);
bool PhysicsKitRaycastAny(const PhysicsKitScene& scene, const float origin[3], const float direction[3], float maxDistance, uint32_t groups);
void PhysicsKitRaycastAll(const PhysicsKitScene& scene, const float origin[3], const float direction[3], float maxDistance, uint32_t groups,
                          std::vector<PhysicsKitRaycastHit>& hits);
// Shapes whose world bounds meet the sphere's bounds (the caller tests them exactly).
void PhysicsKitOverlapSphereBounds(const PhysicsKitScene& scene, const float center[3], float radius, uint32_t groups,
                                   std::vector<PhysicsKitShape*>& shapes);
bool PhysicsKitCheckSphere(const PhysicsKitScene& scene, const float center[3], float radius, uint32_t groups);
bool PhysicsKitCheckCapsule(const PhysicsKitScene& scene, const float start[3], const float end[3], float radius, uint32_t groups);
// A capsule (segment start-end, radius) moved by motion; hit distances are fractions times the
// motion's length. Nearest first, at most maxHits.
int PhysicsKitCapsuleSweep(const PhysicsKitScene& scene, const float start[3], const float end[3], float radius, const float motion[3], uint32_t groups,
                           PhysicsKitRaycastHit* hits, int maxHits);
// The same, leaving out one actor's shapes (a character's own).
int PhysicsKitCapsuleSweepIgnoring(const PhysicsKitScene& scene, const float start[3], const float end[3], float radius, const float motion[3],
                                   uint32_t groups, const PhysicsKitActor* ignore, PhysicsKitRaycastHit* hits, int maxHits);
// Every solid shape of the actor moved by motion, against the other actors.
int PhysicsKitSweepActor(const PhysicsKitActor& actor, const float motion[3], PhysicsKitRaycastHit* hits, int maxHits);

#pragma once

#include <array>
#include <map>
#include <set>
#include <utility>

class PhysicsKitActorBody;
class PhysicsKitShape;
class PhysicsKitTriggerReport;
class PhysicsKitContactReport;

// What a scene remembers between steps to tell starts, stays and ends apart (inside the kit).
class PhysicsKitReportState
{
public:
    PhysicsKitTriggerReport* triggerReport = nullptr;
    PhysicsKitContactReport* contactReport = nullptr;
    std::set<std::pair<const PhysicsKitShape*, const PhysicsKitShape*>> triggerPairs;
    // Touching actor pairs by creation serials, the first created first.
    std::map<std::pair<unsigned, unsigned>, std::pair<const PhysicsKitActorBody*, const PhysicsKitActorBody*>> touching;
    // Pairs with contact points, touching or not yet, and both actors' linear velocities (x, y, z
    // each) at the start of the step in which the pair's first point appeared, before any was solved.
    std::map<std::pair<unsigned, unsigned>, std::array<float, 6>> approaching;
};

#pragma once

#include <vector>

#include "Platform/PhysicsKit/PhysicsKitJoint.h"
#include "Runtime/Dynamics/CollisionRecords.h"

// Queues the joints the kit broke during a step; the kit then releases them.
class BrokenJointMessage : public PhysicsKitUserNotify
{
public:
    explicit BrokenJointMessage(std::vector<BrokenJointRecord>& records) : m_Records(records) {}
    bool OnJointBreak(float breakingForce, PhysicsKitJoint& joint) override;

private:
    std::vector<BrokenJointRecord>& m_Records;
};

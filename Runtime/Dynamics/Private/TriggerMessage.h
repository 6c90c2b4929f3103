/*
 * Receives the kit's trigger callbacks for two shapes and a status, and holds a reference to the
 * record vector, which must outlive it.
 */
#pragma once

#include <vector>

#include "Platform/PhysicsKit/PhysicsKitReports.h"
#include "Runtime/Dynamics/CollisionRecords.h"

// Queues the kit's trigger reports of a step.
class TriggerMessage : public PhysicsKitTriggerReport
{
public:
    explicit TriggerMessage(std::vector<TriggerRecord>& records) : m_Records(records) {}
    void OnTrigger(PhysicsKitShape& triggerShape, PhysicsKitShape& otherShape, int status) override;

private:
    std::vector<TriggerRecord>& m_Records;
};

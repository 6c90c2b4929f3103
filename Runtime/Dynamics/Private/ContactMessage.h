/*
 * Receives the kit's contact callbacks for pairs of shapes and holds only a reference to the
 * record vector, which must therefore outlive it.
 */
#pragma once

#include <vector>

#include "Platform/PhysicsKit/PhysicsKitReports.h"
#include "Runtime/Dynamics/CollisionRecords.h"

// Queues the kit's contact reports of a step.
class ContactMessage : public PhysicsKitContactReport
{
public:
    explicit ContactMessage(std::vector<CollisionRecord>& records) : m_Records(records) {}
    void OnContactNotify(const PhysicsKitContactPair& pair, uint32_t events) override;

private:
    std::vector<CollisionRecord>& m_Records;
};

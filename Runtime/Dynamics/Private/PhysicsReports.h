#pragma once

#include <memory>
#include <vector>

#include "Runtime/Dynamics/CollisionRecords.h"

class BrokenJointMessage;
class ContactMessage;
class PhysicsKitScene;
class TriggerMessage;

// The step's report adaptors on the dynamics scene, the records they queue, and their delivery to
// the game objects as trigger, collision and joint-break messages.
class PhysicsReports
{
public:
    PhysicsReports();
    ~PhysicsReports();

    // Replaces the adaptors on the scene (none: only the old ones go).
    void Install(PhysicsKitScene* scene);
    // Takes this object's adaptors off the scene, leaving others in place.
    void Release(PhysicsKitScene* scene);
    // Sends what the step queued; each message is sent as physics' own callback.
    void Deliver();

    std::vector<TriggerRecord>& GetTriggerRecords() { return m_TriggerRecords; }
    std::vector<CollisionRecord>& GetCollisionRecords() { return m_CollisionRecords; }
    std::vector<BrokenJointRecord>& GetBrokenJointRecords() { return m_BrokenJointRecords; }

private:
    std::vector<TriggerRecord> m_TriggerRecords;
    std::vector<CollisionRecord> m_CollisionRecords;
    std::vector<BrokenJointRecord> m_BrokenJointRecords;
    std::unique_ptr<TriggerMessage> m_TriggerMessage;
    std::unique_ptr<ContactMessage> m_ContactMessage;
    std::unique_ptr<BrokenJointMessage> m_BrokenJointMessage;
};

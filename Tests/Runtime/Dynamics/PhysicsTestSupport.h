#pragma once

#include <string>
#include <vector>

class PhysicsManager;

// The engine's classes registered once, with a fresh physics manager in its slot.
PhysicsManager& FreshPhysicsManager();
class TimeManager;
// The time manager in its slot (made when missing), with fixed steps of 0.02 s and frames of
// frameTime seconds from now on.
TimeManager& FixedFrameTime(float frameTime);
// Log lines (message, file, line) while a test runs.
struct PhysicsLogLine
{
    std::string message;
    std::string file;
    int line;
    int mode;
};
std::vector<PhysicsLogLine>& RecordPhysicsLog();
void StopPhysicsLog();

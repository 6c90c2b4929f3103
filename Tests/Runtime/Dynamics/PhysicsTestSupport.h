#pragma once

#include <string>
#include <vector>

class PhysicsManager;

// The engine's classes registered once, with a fresh physics manager in its slot.
PhysicsManager& FreshPhysicsManager();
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

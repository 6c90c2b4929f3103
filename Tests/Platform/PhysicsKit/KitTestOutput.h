#pragma once

#include <string>
#include <vector>

#include "Platform/PhysicsKit/PhysicsKitSDK.h"

// The kit's output for tests: errors are kept for the tests that look at them, prints dropped.
class KitTestOutput : public PhysicsKitOutput
{
public:
    void ReportError(int, const char* message, const char*, int) override { errors.push_back(message); }
    void Print(const char*) override {}
    std::vector<std::string> errors;
};

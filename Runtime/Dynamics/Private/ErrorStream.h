#pragma once

#include "Platform/PhysicsKit/PhysicsKitSDK.h"

// The kit's errors and prints in the engine log; code 206 (the kit's debug warnings) is dropped.
class ErrorStream : public PhysicsKitOutput
{
public:
    void ReportError(int code, const char* message, const char* file, int line) override;
    int ReportAssertion(const char* message, const char* file, int line) override;
    void Print(const char* message) override;
};

ErrorStream& GetPhysicsErrorStream();

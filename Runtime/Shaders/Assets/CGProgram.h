#pragma once

#include <string>

#include "Runtime/Mono/TextAsset.h"

// A program text asset (class ID 109), stored as a plain text asset.
class CGProgram : public TextAsset
{
    REGISTER_DERIVED_CLASS(CGProgram, TextAsset)

public:
    CGProgram(MemLabelId label, ObjectCreationMode mode);
    ~CGProgram() override;

    const std::string& GetDeclaredName() override { return m_DeclaredName; }

private:
    std::string m_ProgramSource;
    std::string m_DeclaredName;
};

int RegisterClass_CGProgram();

/*
 * Defines construction, destruction and class registration for a text asset type.
 */
#include "Runtime/Shaders/Assets/CGProgram.h"

CGProgram::CGProgram(MemLabelId label, ObjectCreationMode mode) : TextAsset(label, mode)
{
}

CGProgram::~CGProgram()
{
}

IMPLEMENT_CLASS(CGProgram)

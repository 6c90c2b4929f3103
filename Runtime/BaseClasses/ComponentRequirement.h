#pragma once

#include <vector>

#include "Runtime/Utilities/BaseTypes.h"

typedef std::vector<SInt32> ComponentRequirementList;

// The sorted class IDs a component of exactly this class needs on its game object. Rules are kept
// by class ID, so a class registered late still gets the requirements of its bases.
const ComponentRequirementList& GetRequiredComponents(int classID);
bool DoesComponentAllowMultipleInclusion(int classID);
bool RequiresComponent(const ComponentRequirementList& list, int classID);
// Empties the tables; the next query builds them again.
void InitComponentRequirements();

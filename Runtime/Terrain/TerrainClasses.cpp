#include "Runtime/Terrain/TerrainClasses.h"

#include "Runtime/Misc/RegisterAllClasses.h"
#include "Runtime/Terrain/TerrainData.h"

void RegisterTerrainClasses()
{
    SetClassRegistrationFunction(TerrainData::GetClassIDStatic(), &RegisterClass_TerrainData, &TerrainData::RegisterClassRecord);
}

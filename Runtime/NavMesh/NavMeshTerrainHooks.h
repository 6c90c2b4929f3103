#pragma once

class Object;
struct Vector3f;

// How the height query reads terrains. Unset members answer "no terrain".
struct NavMeshTerrainHooks
{
    // False unless the object is a live terrain asset; then its heightmap's sample counts and scale.
    bool (*getHeightmapShape)(Object* terrainData, int* width, int* height, Vector3f* scale);
    // The heightmap's height at normalised (u, v), both in [0, 1].
    float (*getInterpolatedHeight)(Object* terrainData, float u, float v);
};

const NavMeshTerrainHooks& GetNavMeshTerrainHooks();
void SetNavMeshTerrainHooks(const NavMeshTerrainHooks& hooks);

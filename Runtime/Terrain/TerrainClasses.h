#pragma once

// Puts the terrain asset and terrain collider classes into the class list.
void RegisterTerrainClasses();
// Lets the navigation height query read terrain assets.
void InstallTerrainNavMeshHooks();

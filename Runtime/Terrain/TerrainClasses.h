#pragma once

// Puts the terrain asset class into the class list.
void RegisterTerrainClasses();
// Lets the navigation height query read terrain assets.
void InstallTerrainNavMeshHooks();

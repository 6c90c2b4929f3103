#pragma once

// Puts the terrain asset class into the class list.
void RegisterTerrainClasses();

#pragma once

// Puts the navigation classes (layers, mesh, agent, settings, off-mesh links) into the class list.
void RegisterNavMeshClasses();

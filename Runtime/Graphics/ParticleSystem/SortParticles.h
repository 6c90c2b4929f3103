#pragma once

class Matrix4x4f;
class ParticleStore;

enum ParticleSortMode
{
    kParticleSortNone = 0,
    kParticleSortByDistance = 1,
    kParticleSortOldestFirst = 2,
    kParticleSortYoungestFirst = 3,
};

// Orders the store in place along permutation cycles: mode 1 far to near through m (view x world),
// mode 2 longest remaining lifetime first, mode 3 shortest first; other modes change nothing.
void SortParticles(ParticleStore& ps, const Matrix4x4f& m, int sortMode);

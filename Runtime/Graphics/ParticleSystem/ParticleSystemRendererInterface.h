#pragma once

class AABB;

// What the particle system asks of the renderer on its game object.
class ParticleSystemRendererInterface
{
public:
    enum { kRenderModeMesh = 4 };

    virtual ~ParticleSystemRendererInterface() {}
    virtual int GetSortMode() const = 0;
    virtual int GetRenderMode() const = 0;
    // World bounds of the particles after an update.
    virtual void SetParticleBounds(const AABB& bounds) = 0;
};

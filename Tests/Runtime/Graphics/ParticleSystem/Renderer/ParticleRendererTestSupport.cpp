/*
 * Registers the classes for renderer tests and builds the objects and records they work on.
 * Registration must come before the first MakeParticleObject, which looks its components up by
 * name.
 */
#include "Tests/Runtime/Graphics/ParticleSystem/Renderer/ParticleRendererTestSupport.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleRendererClasses.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemClasses.h"
#include "Runtime/Misc/GameObjectUtility.h"

void RegisterParticleRendererTestClasses()
{
    // The static's initialiser runs the two registrations once, however often this is called.
    static const bool s_Registered = (RegisterParticleSystemClasses(), RegisterParticleRendererClasses(), true);
    (void)s_Registered;
}

Vorna::GameObject* MakeParticleObject(const char* name)
{
    // The null entry ends the list.
    static const char* const kComponents[] = { "Transform", "ParticleSystemRenderer", "ParticleSystem", nullptr };
    return CreateGameObject(name, kComponents);
}

ParticleRecord MakeParticleRecord(const Vector3f& position, float size)
{
    ParticleRecord r = {};
    r.position = position;
    r.axisOfRotation = Vector3f(0.0f, 1.0f, 0.0f);
    r.size = size;
    r.color = ColorRGBA32(255, 255, 255, 255);
    // Equal to startLifetime, so the particle has just been born.
    r.lifetime = 5.0f;
    r.startLifetime = 5.0f;
    return r;
}

/*
 * Connects particle systems to their renderers through a hook, so that a system can ask for its
 * renderer without naming the class.
 */
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleRendererClasses.h"

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemHooks.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleSystemRenderer.h"
#include "Runtime/Misc/ClassLibraryLists.h"

void RegisterParticleRendererClasses()
{
    RegisterParticleRendererClassList();
    InstallParticleRendererHooks();
}

void InstallParticleRendererHooks()
{
    // The renderer is looked up at each call, so no pointer is kept that could go stale.
    GetParticleSystemHooks().getRenderer = [](ParticleSystem& system) -> ParticleSystemRendererInterface* {
        Vorna::GameObject* go = system.GetGameObject();
        return go != nullptr ? go->QueryComponent<ParticleSystemRenderer>() : nullptr;
    };
}

/*
 * Registers the renderer class and installs the hook through which particle code reaches a
 * system's renderer as an interface.
 */
#include "Runtime/Graphics/ParticleSystem/ParticleRendererClasses.h"

#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemHooks.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemRenderer.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterParticleRendererClasses()
{
    SetClassRegistrationFunction(ParticleSystemRenderer::GetClassIDStatic(), &RegisterClass_ParticleSystemRenderer,
                                 &ParticleSystemRenderer::RegisterClassRecord);
    GetParticleSystemHooks().getRenderer = [](ParticleSystem& system) -> ParticleSystemRendererInterface* {
        Vorna::GameObject* go = system.GetGameObject();
        // Looked up on each call, so no pointer is cached; a system without a game object yields
        // null.
        return go != nullptr ? go->QueryComponent<ParticleSystemRenderer>() : nullptr;
    };
}

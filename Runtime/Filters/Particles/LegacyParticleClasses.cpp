#include "Runtime/Filters/Particles/LegacyParticleClasses.h"

#include "Runtime/Filters/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Filters/Particles/MeshParticleEmitter.h"
#include "Runtime/Filters/Particles/ParticleAnimator.h"
#include "Runtime/Filters/Particles/ParticleRenderer.h"
#include "Runtime/Filters/Particles/WorldParticleCollider.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/RegisterAllClasses.h"

void RegisterLegacyParticleClasses()
{
    SetClassRegistrationFunction(ParticleEmitter::GetClassIDStatic(), &RegisterClass_ParticleEmitter, &ParticleEmitter::RegisterClassRecord);
    SetClassRegistrationFunction(EllipsoidParticleEmitter::GetClassIDStatic(), &RegisterClass_EllipsoidParticleEmitter,
                                 &EllipsoidParticleEmitter::RegisterClassRecord);
    SetClassRegistrationFunction(MeshParticleEmitter::GetClassIDStatic(), &RegisterClass_MeshParticleEmitter,
                                 &MeshParticleEmitter::RegisterClassRecord);
    SetClassRegistrationFunction(ParticleAnimator::GetClassIDStatic(), &RegisterClass_ParticleAnimator, &ParticleAnimator::RegisterClassRecord);
    SetClassRegistrationFunction(WorldParticleCollider::GetClassIDStatic(), &RegisterClass_WorldParticleCollider,
                                 &WorldParticleCollider::RegisterClassRecord);
    SetClassRegistrationFunction(ParticleRenderer::GetClassIDStatic(), &RegisterClass_ParticleRenderer, &ParticleRenderer::RegisterClassRecord);
    GetPlayerLoopHooks().updateParticleEmitters = &ParticleEmitter::UpdateAllParticleEmitters;
}

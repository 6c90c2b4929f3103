#pragma once

#include <stddef.h>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Graphics/ParticleSystem/Modules/EmissionModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/InitialModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ShapeModule.h"
#include "Runtime/Graphics/ParticleSystem/ParticleStore.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemState.h"
#include "Runtime/Utilities/LinkedList.h"

class ClampVelocityModule;
class ColorBySpeedModule;
class ColorModule;
class CollisionModule;
class ForceModule;
class JobScheduler;
class ParticleSystemRendererInterface;
class RotationBySpeedModule;
class RotationModule;
class SizeBySpeedModule;
class SizeModule;
class SubModule;
class UVModule;
class VelocityModule;

// The module-based particle effect: playback settings, the live particles, the runtime record
// the simulation works on and fifteen modules. Updated once per frame, one job per system. Its
// emission of new particles and its sub-emitters are classes of their own that it hands those jobs to.
class ParticleSystem : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(ParticleSystem, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(ParticleSystem)

public:
    typedef List<ListNode<ParticleSystem> > UpdateList;

    ParticleSystem(MemLabelId label, ObjectCreationMode mode);
    ~ParticleSystem() override;

    void AwakeAfterLoad(int awakeMode) override;
    void ContextualReset() override;
    void Deactivate(int operation) override;

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass();

    void Play(bool autoPrewarm = true);
    void Stop();
    void Pause();
    void Clear();
    bool IsAlive() const;
    void Emit(int count);
    void Simulate(float t);
    bool IsPlaying() const { return m_Runtime->playing; }
    bool IsStopped() const { return !m_Runtime->playing && m_Runtime->needRestart; }
    bool IsWorldSpace() const { return !m_Settings->moveWithTransform; }
    int GetParticleCount() const { return int(m_Particles.array_size()); }

    // The first count particles as records; both optional arrays exist afterwards.
    void GetParticles(ParticleRecord* out, int count);
    // Replaces the store with the records, then drops those whose lifetime is below 0.
    void SetParticles(const ParticleRecord* records, int count);
    void GetSubEmitters(ParticleSystem* out[kSubEmitterKindCount]) const;
    // Render colours and sizes start as the particles' own; the enabled look modules change them.
    void ComputeRenderValues(ParticleRenderArrays& out) const { ComputeRenderValues(m_Particles, out); }
    // The same over another store (a renderer's merged copy), with this system's modules.
    void ComputeRenderValues(const ParticleStore& ps, ParticleRenderArrays& out) const;
    void EnsureAxisOfRotation() { m_Particles.SetUsesAxisOfRotation(); }
    void EnsureEmitAccumulators() { m_Particles.SetUsesEmitAccumulator(); }

    // The per-frame update of the given systems with one delta time.
    static void UpdateAll(ParticleSystem* const* systems, size_t count, float dt, bool fixedTimeStep, JobScheduler& scheduler);
    // The update list's systems, on the global scheduler; nothing for a delta below 0.0001 s.
    static void UpdateAllParticleSystems();
    static void UpdateAllParticleSystems(float dt, JobScheduler& scheduler);
    static UpdateList& GetUpdateList();
    bool IsInUpdateList() const { return m_UpdateNode.is_attached(); }

    // The job-side helpers the modules call.
    static void KillParticle(const ParticleSystemSettings& roState, ParticleSystemRuntime& state, ParticleStore& ps, size_t index, size_t& count);
    static int AddSubEmitterCommand(float& spacing, float& offset, const ParticleSystemSettings& roState, ParticleSystemRuntime& state,
                                    ParticleStore& ps, int kind, size_t index, float t, float dt, float length);
    static void GetParticleWorldPositionAndVelocity(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state,
                                                    const ParticleStore& ps, size_t index, Vector3f& position, Vector3f& velocity);
    // Equal steps of at most 0.03 s, or the fixed delta time.
    static float GetStepLength(float dt, bool fixedTimeStep);

    ParticleSystemSettings& GetSettings() { return *m_Settings; }
    const ParticleSystemSettings& GetSettings() const { return *m_Settings; }
    ParticleSystemRuntime& GetRuntime() { return *m_Runtime; }
    const ParticleSystemRuntime& GetRuntime() const { return *m_Runtime; }
    ParticleStore& GetParticleStore() { return m_Particles; }
    const ParticleStore& GetParticleStore() const { return m_Particles; }
    InitialModule& GetInitialModule() { return m_InitialModule; }
    ShapeModule& GetShapeModule() { return m_ShapeModule; }
    EmissionModule& GetEmissionModule() { return m_EmissionModule; }
    SizeModule& GetSizeModule() { return *m_SizeModule; }
    RotationModule& GetRotationModule() { return *m_RotationModule; }
    ColorModule& GetColorModule() { return *m_ColorModule; }
    UVModule& GetUVModule() { return *m_UVModule; }
    VelocityModule& GetVelocityModule() { return *m_VelocityModule; }
    ForceModule& GetForceModule() { return *m_ForceModule; }
    ClampVelocityModule& GetClampVelocityModule() { return *m_ClampVelocityModule; }
    SizeBySpeedModule& GetSizeBySpeedModule() { return *m_SizeBySpeedModule; }
    RotationBySpeedModule& GetRotationBySpeedModule() { return *m_RotationBySpeedModule; }
    ColorBySpeedModule& GetColorBySpeedModule() { return *m_ColorBySpeedModule; }
    CollisionModule& GetCollisionModule() { return *m_CollisionModule; }
    SubModule& GetSubModule() { return *m_SubModule; }
    const SubModule& GetSubModule() const { return *m_SubModule; }

    // Lets the shape module keep up with its mesh.
    void DidModifyMesh() { m_ShapeModule.DidModifyMesh(); }
    void DidDeleteMesh() { m_ShapeModule.DidDeleteMesh(); }

private:
    friend class ParticleEmission;
    friend class ParticleSubEmitters;

    // The frame's passes.
    bool BeginUpdate(float dt);
    void PrepareBeforeJobs();
    static void* UpdateJob(void* userData);
    void Update(float dt, bool fixedTimeStep);
    void UpdateSteps(size_t first, float step);
    void UpdateParticles(size_t first, float step);
    void UpdateModulesForRange(size_t from, size_t to, float step);
    void Integrate(size_t first, float step);
    void UpdateMaxima();
    void UpdateBounds();
    void AdvanceSystemTime(float dt);
    void EndUpdate();
    void RestartIfStopped();
    bool SimulateSetup(float t, float& simTime);
    float GetMaxSubEmitterLifetime(float base, std::vector<const ParticleSystem*>& visited) const;
    void Prewarm();
    void HandBoundsToRenderer();
    void AddToUpdateList();
    void RemoveFromUpdateList() { m_UpdateNode.remove_from_list(); }
    // The resolved sub-emitters with duplicates removed (each in its last slot).
    void GetUniqueSubEmitters(ParticleSystem* out[kSubEmitterKindCount]) const;

    ParticleStore m_Particles;
    ParticleSystemSettings* m_Settings;
    ParticleSystemRuntime* m_Runtime;
    InitialModule m_InitialModule;
    ShapeModule m_ShapeModule;
    EmissionModule m_EmissionModule;
    SizeModule* m_SizeModule;
    RotationModule* m_RotationModule;
    ColorModule* m_ColorModule;
    UVModule* m_UVModule;
    VelocityModule* m_VelocityModule;
    ForceModule* m_ForceModule;
    ClampVelocityModule* m_ClampVelocityModule;
    SizeBySpeedModule* m_SizeBySpeedModule;
    RotationBySpeedModule* m_RotationBySpeedModule;
    ColorBySpeedModule* m_ColorBySpeedModule;
    CollisionModule* m_CollisionModule;
    SubModule* m_SubModule;
    float m_JobDeltaTime;
    bool m_JobFixedTimeStep;
    ListNode<ParticleSystem> m_UpdateNode;
};

int RegisterClass_ParticleSystem();

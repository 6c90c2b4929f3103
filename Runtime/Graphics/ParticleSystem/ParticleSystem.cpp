/*
 * Implements the particle system component: its lifetime, serialization, playback control,
 * particle access and the values handed to rendering. Playback calls mostly set flags and counters
 * in the runtime state; Emit, for example, just raises a count that the emission code uses up
 * later. A system takes part in updates through its node in one shared list, which it joins on
 * awake, on play or on emission and leaves on clear, deactivation or destruction. The settings,
 * the runtime state and most modules are heap objects owned by the component and freed in its
 * destructor.
 */
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"

#include <string.h>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ClampVelocityModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/CollisionModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ColorBySpeedModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/ColorModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/ForceModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/RotationBySpeedModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/RotationModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/SizeBySpeedModule.h"
#include "Runtime/Graphics/ParticleSystem/Private/Modules/SizeModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/SubModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/UVModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/VelocityModule.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystemHooks.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
ParticleSystemHooks s_ParticleSystemHooks;
// Created on first use by GetUpdateList and deleted by CleanupClass; null in between.
ParticleSystem::UpdateList* s_UpdateList;

// The cast relies on the callback being registered for this class ID alone, as PostInitializeClass
// does.
void OnParticleSystemMeshModified(Object* receiver, int, MessageData&)
{
    static_cast<ParticleSystem*>(receiver)->DidModifyMesh();
}

void OnParticleSystemMeshDeleted(Object* receiver, int, MessageData&)
{
    static_cast<ParticleSystem*>(receiver)->DidDeleteMesh();
}
} // namespace

// The one shared hook table. RegisterParticleRendererClasses fills in getRenderer, which lets this
// code reach a renderer without naming its type.
ParticleSystemHooks& GetParticleSystemHooks()
{
    return s_ParticleSystemHooks;
}

void ParticleSystemSettings::CheckConsistency()
{
    // The lower limit matters for code that divides by the length or wraps time with it, such as
    // StartParticles and ModuloLength: a zero would give infinities or NaN there.
    lengthInSec = FloatMax(lengthInSec, 0.1f);
    startDelay = FloatMax(startDelay, 0.0f);
    speed = FloatMax(speed, 0.0f);
}

ParticleSystem::ParticleSystem(MemLabelId label, ObjectCreationMode mode)
    : Vorna::Component(label, mode), m_Settings(new ParticleSystemSettings()), m_Runtime(new ParticleSystemRuntime()),
      m_SizeModule(new SizeModule()), m_RotationModule(new RotationModule()), m_ColorModule(new ColorModule()), m_UVModule(new UVModule()),
      m_VelocityModule(new VelocityModule()), m_ForceModule(new ForceModule()), m_ClampVelocityModule(new ClampVelocityModule()),
      m_SizeBySpeedModule(new SizeBySpeedModule()), m_RotationBySpeedModule(new RotationBySpeedModule()),
      m_ColorBySpeedModule(new ColorBySpeedModule()), m_CollisionModule(new CollisionModule()), m_SubModule(new SubModule()),
      m_JobDeltaTime(1.0f), m_JobFixedTimeStep(false), m_UpdateNode(this)
{
}

ParticleSystem::~ParticleSystem()
{
    // The list node is a member of this object, so it has to leave the shared list before the
    // memory goes.
    RemoveFromUpdateList();
    delete m_Runtime;
    delete m_Settings;
    delete m_SizeModule;
    delete m_RotationModule;
    delete m_ColorModule;
    delete m_UVModule;
    delete m_VelocityModule;
    delete m_ForceModule;
    delete m_ClampVelocityModule;
    delete m_SizeBySpeedModule;
    delete m_RotationBySpeedModule;
    delete m_ColorBySpeedModule;
    delete m_CollisionModule;
    delete m_SubModule;
}

// Reads or writes one module. Values are brought into range only after a read, so writing leaves
// the module untouched.
template<class TransferFunction, class Module>
static void TransferParticleModule(TransferFunction& transfer, Module& module, const char* name)
{
    transfer.Transfer(module, name);
    if (transfer.IsReading())
        module.CheckConsistency();
}

template<class TransferFunction>
void ParticleSystem::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    ParticleSystemSettings& s = *m_Settings;
    transfer.Transfer(s.lengthInSec, "lengthInSec");
    transfer.Transfer(s.startDelay, "startDelay");
    transfer.Transfer(s.speed, "speed");
    transfer.Transfer(s.randomSeed, "randomSeed");
    transfer.Transfer(s.looping, "looping");
    transfer.Transfer(s.prewarm, "prewarm");
    transfer.Transfer(s.playOnAwake, "playOnAwake");
    transfer.Transfer(s.moveWithTransform, "moveWithTransform");
    // Done before the modules are read, so the settings are already in range from here on.
    if (transfer.IsReading())
        s.CheckConsistency();

    // Always written enabled; a read takes what is stored.
    m_InitialModule.SetEnabled(true);
    TransferParticleModule(transfer, m_InitialModule, "InitialModule");
    TransferParticleModule(transfer, m_ShapeModule, "ShapeModule");
    TransferParticleModule(transfer, m_EmissionModule, "EmissionModule");
    TransferParticleModule(transfer, *m_SizeModule, "SizeModule");
    TransferParticleModule(transfer, *m_RotationModule, "RotationModule");
    TransferParticleModule(transfer, *m_ColorModule, "ColorModule");
    TransferParticleModule(transfer, *m_UVModule, "UVModule");
    TransferParticleModule(transfer, *m_VelocityModule, "VelocityModule");
    TransferParticleModule(transfer, *m_ForceModule, "ForceModule");
    TransferParticleModule(transfer, *m_ClampVelocityModule, "ClampVelocityModule");
    TransferParticleModule(transfer, *m_SizeBySpeedModule, "SizeBySpeedModule");
    TransferParticleModule(transfer, *m_RotationBySpeedModule, "RotationBySpeedModule");
    TransferParticleModule(transfer, *m_ColorBySpeedModule, "ColorBySpeedModule");
    TransferParticleModule(transfer, *m_CollisionModule, "CollisionModule");
    TransferParticleModule(transfer, *m_SubModule, "SubModule");
}

IMPLEMENT_OBJECT_SERIALIZE(ParticleSystem)
IMPLEMENT_CLASS_HAS_POSTINIT(ParticleSystem)

void ParticleSystem::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kDidDeleteMesh, &OnParticleSystemMeshDeleted, 0);
    RegisterMessageCallback(GetClassIDStatic(), kDidModifyMesh, &OnParticleSystemMeshModified, 0);
}

// Empties the list before deleting it. Resetting the pointer lets GetUpdateList build a new list
// if the class is used again.
void ParticleSystem::CleanupClass()
{
    if (s_UpdateList != NULL)
    {
        s_UpdateList->clear();
        delete s_UpdateList;
        s_UpdateList = NULL;
    }
}

ParticleSystem::UpdateList& ParticleSystem::GetUpdateList()
{
    if (s_UpdateList == NULL)
        s_UpdateList = new UpdateList();
    return *s_UpdateList;
}

void ParticleSystem::AddToUpdateList()
{
    // A node can be linked just once; the check makes repeated calls harmless, as when
    // AwakeAfterLoad adds a system that Play has already added.
    if (!m_UpdateNode.is_attached())
        GetUpdateList().push_back(m_UpdateNode);
}

// The seed and the shape mesh are prepared even for an inactive system; position, playback and the
// update list are for active ones.
void ParticleSystem::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    m_InitialModule.AwakeSeed(*m_Settings);
    m_ShapeModule.AwakeMesh(*this, *m_Settings);
    if (!IsActive())
        return;
    if (Vorna::GameObject* go = GetGameObject())
    {
        // Motion measured against previousPosition then starts from the present place and not from
        // an old one.
        if (Transform* transform = go->QueryComponent<Transform>())
            m_Runtime->previousPosition = transform->GetPosition();
    }
    if (IsGamePlaying() && m_Settings->playOnAwake)
        Play(true);
    AddToUpdateList();
}

// Gives the object a particle renderer with the default material if it has none. An existing
// renderer is left alone, and a failed add is logged and changes nothing further.
void ParticleSystem::ContextualReset()
{
    Vorna::GameObject* go = GetGameObject();
    if (go == NULL || go->QueryComponent(ClassID(ParticleSystemRenderer)) != NULL)
        return;
    std::string error;
    Vorna::Component* renderer = AddComponent(*go, ClassID(ParticleSystemRenderer), nullptr, &error);
    if (renderer == NULL)
    {
        LogStringMode(error, kLog);
        return;
    }
    if (Renderer* asRenderer = dynamic_cast<Renderer*>(renderer))
    {
        Object* builtin = GetBuiltinResource(Vorna::Material::GetClassIDStatic(), "Default-Particle.mat");
        // Slot 0 has to exist before a material can be put into it.
        if (asRenderer->GetMaterialCount() < 1)
            asRenderer->SetMaterialCount(1);
        // If the resource is missing or not a material, the cast gives null and the slot is set to
        // an empty reference.
        asRenderer->SetMaterial(PPtr<Vorna::Material>(dynamic_cast<Vorna::Material*>(builtin)), 0);
    }
}

void ParticleSystem::Deactivate(int operation)
{
    Super::Deactivate(operation);
    RemoveFromUpdateList();
}

// Starts or resumes the system. After Pause, needRestart is false and the method returns early, so
// time and emission state go on where they were; after Stop it is true and they begin again at
// zero. Sub-emitters ignore the call, since their parent's commands drive them.
void ParticleSystem::Play(bool autoPrewarm)
{
    ParticleSystemRuntime& rt = *m_Runtime;
    if (rt.isSubEmitter)
        return;
    rt.stopEmitting = false;
    rt.playing = true;
    if (!rt.needRestart)
        return;
    // A prewarmed system skips the start delay, because it is meant to look as if it had been
    // running already.
    if (!m_Settings->prewarm)
        rt.delayRemaining = m_Settings->startDelay;
    else if (autoPrewarm)
        Prewarm();
    // Reset after Prewarm, so the visible run starts at time zero whatever the prewarm left in
    // these fields.
    rt.time = 0.0f;
    rt.accumulatedTime = 0.0f;
    rt.emissionSpacing = 0.0f;
    rt.emissionOffset = 0.0f;
    rt.playing = true;
    AddToUpdateList();
}

// Ends emission but leaves the playing flag and the living particles alone, so they can live out
// their time. The next Play is a full restart.
void ParticleSystem::Stop()
{
    m_Runtime->needRestart = true;
    m_Runtime->stopEmitting = true;
}

void ParticleSystem::Pause()
{
    // The particles and the clock are kept; clearing needRestart is what makes the next Play a
    // resume.
    m_Runtime->playing = false;
    m_Runtime->needRestart = false;
}

void ParticleSystem::Clear()
{
    m_Particles.array_resize(0);
    // With emission already stopped and no particles left, nothing remains to be played.
    if (m_Runtime->stopEmitting)
        m_Runtime->playing = false;
    RemoveFromUpdateList();
    // Must follow the emptying of the store, so that the renderer gets bounds without the removed
    // particles.
    UpdateBounds();
    HandBoundsToRenderer();
}

// A stopped system still counts as alive while particles remain; one that is not stopped is alive
// even with none.
bool ParticleSystem::IsAlive() const
{
    if (IsStopped())
        return m_Particles.array_size() != 0;
    return true;
}

void ParticleSystem::Emit(int count)
{
    // A non-positive count would start a stopped system with nothing, or with a negative request.
    if (count <= 0)
        return;
    ParticleSystemRuntime& rt = *m_Runtime;
    if (IsStopped())
    {
        rt.playing = true;
        // Wakes the system for the requested particles while its regular emission stays marked as
        // stopped.
        rt.stopEmitting = true;
        AddToUpdateList();
    }
    // Nothing is created here. Requests add up, and EmitParticles takes the whole sum and sets it
    // back to zero.
    rt.pendingEmitCount += count;
}

// Used when a sub-emitter receives particles into an empty store. It plays with stopEmitting set,
// just as Emit does.
void ParticleSystem::RestartIfStopped()
{
    if (!IsStopped())
        return;
    m_Runtime->playing = true;
    m_Runtime->stopEmitting = true;
    AddToUpdateList();
}

void ParticleSystem::GetParticles(ParticleRecord* out, int count)
{
    // A record has fields for both optional arrays, so they are switched on first and filled with
    // defaults. They stay on afterwards, even though this is a read.
    m_Particles.SetUsesAxisOfRotation();
    m_Particles.SetUsesEmitAccumulator();
    const ParticleStore& ps = m_Particles;
    // Copies the smaller of the two counts: asking for 10 of 3 particles fills 3 records and
    // leaves the rest of out untouched. A negative count copies nothing.
    const size_t n = count < 0 ? 0 : size_t(count) < ps.array_size() ? size_t(count) : ps.array_size();
    for (size_t i = 0; i < n; ++i)
    {
        ParticleRecord& r = out[i];
        r.position = ps.position[i];
        r.velocity = ps.velocity[i];
        r.animatedVelocity = ps.animatedVelocity[i];
        r.axisOfRotation = ps.axisOfRotation[i];
        r.rotation = ps.rotation[i];
        r.angularVelocity = ps.angularVelocity[i];
        r.size = ps.size[i];
        r.color = ps.color[i];
        r.randomValue = ps.randomValue[i];
        r.lifetime = ps.lifetime[i];
        r.startLifetime = ps.startLifetime[i];
        r.emitAccumulator = ps.emitAccumulator[i];
    }
}

// Replaces all particles with the given records; a count of zero or less empties the store.
// Records with a negative lifetime are removed again at the end, so fewer particles than count may
// remain.
void ParticleSystem::SetParticles(const ParticleRecord* records, int count)
{
    ParticleStore& ps = m_Particles;
    ps.SetUsesAxisOfRotation();
    ps.SetUsesEmitAccumulator();
    size_t n = count < 0 ? 0 : size_t(count);
    ps.array_resize(n);
    for (size_t i = 0; i < n; ++i)
    {
        const ParticleRecord& r = records[i];
        ps.position[i] = r.position;
        ps.velocity[i] = r.velocity;
        ps.animatedVelocity[i] = r.animatedVelocity;
        ps.axisOfRotation[i] = r.axisOfRotation;
        ps.rotation[i] = r.rotation;
        ps.angularVelocity[i] = r.angularVelocity;
        ps.size[i] = r.size;
        ps.color[i] = r.color;
        ps.randomValue[i] = r.randomValue;
        ps.lifetime[i] = r.lifetime;
        ps.startLifetime[i] = r.startLifetime;
        ps.emitAccumulator[i] = r.emitAccumulator;
    }
    // Outside an update the command slice has no room, so no death command is made.
    for (size_t i = 0; i < n;)
    {
        if (ps.lifetime[i] < 0.0f)
            KillParticle(*m_Settings, *m_Runtime, ps, i, n);
        else
            ++i;
    }
    // Cuts off the tail entries that the kills left behind.
    ps.array_resize(n);
}

void ParticleSystem::GetSubEmitters(ParticleSystem* out[kSubEmitterKindCount]) const
{
    m_SubModule->GetSubEmitters(out);
}

// As GetSubEmitters, but a system entered for several kinds appears once, so callers do not
// prepare or count it twice. Entries may be null.
void ParticleSystem::GetUniqueSubEmitters(ParticleSystem* out[kSubEmitterKindCount]) const
{
    m_SubModule->GetSubEmitters(out);
    RemoveDuplicateSubEmitters(out);
}

// Fills the arrays used for drawing. The stored color and size are copied first and the modules
// then work on the copies, so the simulated particles are not changed. The output arrays must have
// room for all particles of the store.
void ParticleSystem::ComputeRenderValues(const ParticleStore& ps, ParticleRenderArrays& out) const
{
    const size_t n = ps.array_size();
    // An empty store may have null data pointers, which memcpy must not be given even for zero
    // bytes.
    if (n != 0)
    {
        memcpy(out.color, ps.color.data(), n * sizeof(ColorRGBA32));
        memcpy(out.size, ps.size.data(), n * sizeof(float));
    }
    if (m_ColorModule->GetEnabled())
        m_ColorModule->Update(ps, out);
    // Runs after the color module because both write to the same output; the same holds for the
    // two size modules below.
    if (m_ColorBySpeedModule->GetEnabled())
        m_ColorBySpeedModule->Update(ps, out);
    if (m_SizeModule->GetEnabled())
        m_SizeModule->Update(ps, out);
    if (m_SizeBySpeedModule->GetEnabled())
        m_SizeBySpeedModule->Update(ps, out);
    if (m_UVModule->GetEnabled())
        m_UVModule->Update(ps, out);
}

/*
 * Runs the emission side of the legacy particles. Active emitters sit in one shared list, and
 * UpdateAllParticleEmitters walks it each frame; each Update refreshes the shared info, emits, and
 * then calls the animator, the collider and the renderer in that order. TimedEmit turns a rate or
 * a shot into a whole count, and Emit grows the array, works out the starting velocity and lets
 * the derived kind fill the new slots. The previous and current emitter positions carry the
 * emitter's motion between steps, so they must be reset whenever a jump should not count as speed.
 */
#include "Runtime/Filters/Particles/ParticleEmitter.h"

#include "Runtime/Filters/Particles/ParticleAnimator.h"
#include "Runtime/Filters/Particles/ParticleRenderer.h"
#include "Runtime/Filters/Particles/WorldParticleCollider.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Math/FloatMath.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
// The nodes are members of the emitters, so an emitter has to unlink itself before its memory goes
// away.
typedef List<ListNode<ParticleEmitter> > ParticleEmitterList;

// The list is built on first use, so it does not depend on the order in which static objects are
// constructed.
ParticleEmitterList& ActiveParticleEmitters()
{
    static ParticleEmitterList s_Emitters;
    return s_Emitters;
}


// Limits an energy to the range 0 to 1e20. The negated test also turns NaN into 0, and infinity
// becomes 1e20.
float ClampEnergy(float energy)
{
    if (!(energy > 0.0f))
        return 0.0f;
    return energy < 1e20f ? energy : 1e20f;
}

// Gives null when there is no game object or no Transform; callers then fall back to the origin or
// to no rotation.
Transform* EmitterTransform(ParticleEmitter& emitter)
{
    Vorna::GameObject* go = emitter.GetGameObject();
    return go != nullptr ? go->QueryComponent<Transform>() : nullptr;
}
} // namespace

ParticleEmitter::ParticleEmitter(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_EmitterPosition(Vector3f::zero), m_PreviousEmitterPosition(Vector3f::zero), m_EmissionFraction(0.0f),
      m_MinSize(0.1f), m_MaxSize(0.1f), m_MinEnergy(3.0f), m_MaxEnergy(3.0f), m_MinEmission(50.0f), m_MaxEmission(50.0f),
      m_EmitterVelocityScale(0.05f), m_WorldVelocity(Vector3f::zero), m_LocalVelocity(Vector3f::zero), m_TangentVelocity(Vector3f::zero),
      m_RndVelocity(Vector3f::zero), m_UseWorldSpace(true), m_RndRotation(false), m_RndAngularVelocity(0.0f), m_AngularVelocity(0.0f),
      m_Enabled(true), m_Emit(true), m_OneShot(false), m_FirstFrame(true), m_UpdateNode(this)
{
}

// Unlinks the node so that the shared list never keeps a pointer to a destroyed emitter.
ParticleEmitter::~ParticleEmitter()
{
    m_UpdateNode.remove_from_list();
}

// The strings are the keys of the stored data, so renaming one, even "Simulate in Worldspace?",
// cuts it off from existing data. The emission carry, the emitter positions and the particles are
// not stored here.
template<class TransferFunction>
void ParticleEmitter::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Enabled, "m_Enabled", kHideInEditorMask);
    transfer.Transfer(m_Emit, "m_Emit", kSimpleEditorMask);
    transfer.Align();
    transfer.Transfer(m_MinSize, "minSize", kSimpleEditorMask);
    transfer.Transfer(m_MaxSize, "maxSize", kSimpleEditorMask);
    transfer.Transfer(m_MinEnergy, "minEnergy", kSimpleEditorMask);
    transfer.Transfer(m_MaxEnergy, "maxEnergy", kSimpleEditorMask);
    transfer.Transfer(m_MinEmission, "minEmission", kSimpleEditorMask);
    transfer.Transfer(m_MaxEmission, "maxEmission", kSimpleEditorMask);
    transfer.Transfer(m_WorldVelocity, "worldVelocity", kSimpleEditorMask);
    transfer.Transfer(m_LocalVelocity, "localVelocity", kSimpleEditorMask);
    transfer.Transfer(m_RndVelocity, "rndVelocity", kSimpleEditorMask);
    transfer.Transfer(m_EmitterVelocityScale, "emitterVelocityScale");
    transfer.Transfer(m_TangentVelocity, "tangentVelocity");
    transfer.Transfer(m_AngularVelocity, "angularVelocity", kSimpleEditorMask);
    transfer.Transfer(m_RndAngularVelocity, "rndAngularVelocity", kSimpleEditorMask);
    transfer.Transfer(m_RndRotation, "rndRotation", kSimpleEditorMask);
    transfer.Transfer(m_UseWorldSpace, "Simulate in Worldspace?");
    transfer.Transfer(m_OneShot, "m_OneShot");
}

IMPLEMENT_CLASS(ParticleEmitter)
IMPLEMENT_OBJECT_SERIALIZE(ParticleEmitter)

void ParticleEmitter::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Both positions start at the present place, so the first step does not read the distance from
    // the origin as motion.
    if (IsActive())
        ResetEmitterPos();
    // A one-shot fires only into an empty array, so clearing it here lets the shot fire after
    // loading.
    if (m_OneShot)
        ClearParticles();
    UpdateManagerState();
}

void ParticleEmitter::Deactivate(int operation)
{
    Super::Deactivate(operation);
    // Update sets this flag once emission is on and nothing in this class clears it elsewhere, so
    // a reactivated emitter starts as one that has not emitted.
    m_Info.hasEmitted = false;
    m_UpdateNode.remove_from_list();
}

// Brings list membership in line with IsActive. The attached test keeps a second call from
// inserting the same node twice, so it may be called freely.
void ParticleEmitter::UpdateManagerState()
{
    if (IsActive())
    {
        if (!m_UpdateNode.is_attached())
            ActiveParticleEmitters().push_back(m_UpdateNode);
    }
    else
        m_UpdateNode.remove_from_list();
}

size_t ParticleEmitter::GetActiveEmitterCount()
{
    return ActiveParticleEmitters().size();
}

void ParticleEmitter::UpdateAllParticleEmitters()
{
    const float dt = GetTimeManager().GetDeltaTime();
    // Skips steps that are practically zero, such as a paused game, so nothing is emitted or aged
    // in them.
    if (dt < 0.0001f)
        return;
    ParticleEmitterList& emitters = ActiveParticleEmitters();
    for (ParticleEmitterList::iterator i = emitters.begin(); i != emitters.end();)
    {
        ParticleEmitter& emitter = **i;
        // Steps on before the update, because the emitter may unlink its own node or be destroyed
        // during it, which would leave the iterator on a dead node.
        ++i;
        emitter.Update(dt);
    }
}

void ParticleEmitter::Update(float deltaTime)
{
    // SetEnabled leaves the emitter in the list, so the flag has to be tested here. A disabled
    // emitter keeps its particles, but they are neither aged nor moved.
    if (!IsActive() || !m_Enabled)
        return;
    // The settings are copied into the info at each step, so a setter call reaches the animator,
    // collider and renderer from the next update on.
    m_Info.maxEmitterSize = m_MaxSize;
    m_Info.maxParticleSize = m_MaxSize;
    m_Info.maxEnergy = ClampEnergy(m_MaxEnergy);
    m_Info.useWorldSpace = m_UseWorldSpace;
    m_Info.isEmitting = m_Emit;
    if (m_Emit)
        m_Info.hasEmitted = true;

    Vorna::GameObject* go = GetGameObject();
    ParticleAnimator* animator = go != nullptr ? go->QueryComponent<ParticleAnimator>() : nullptr;
    // An armed animator on an empty one-shot blocks emission; otherwise the empty array would
    // trigger another shot before the animator could finish.
    if (m_Emit && !(animator != nullptr && m_OneShot && m_Particles.empty() && animator->IsAutodestructArmed(m_Info)))
        TimedEmit(deltaTime);
    if (animator != nullptr)
        animator->Update(m_Particles, m_Info, deltaTime);
    // Looked up again because the pointer above was taken before the animator ran; a null skips
    // the collider.
    go = GetGameObject();
    if (WorldParticleCollider* collider = go != nullptr ? go->QueryComponent<WorldParticleCollider>() : nullptr)
        collider->Update(m_Particles, m_Info, deltaTime);
    go = GetGameObject();
    if (ParticleRenderer* renderer = go != nullptr ? go->QueryComponent<ParticleRenderer>() : nullptr)
        renderer->SetPendingUpdate(true);
}

// Decides how many particles this step emits and records the emitter's movement. Room is reserved
// first, because the capacity also serves as the limit on live particles.
void ParticleEmitter::TimedEmit(float deltaTime)
{
    // Rate times lifetime is the number alive at once: the defaults 50 and 3 give 150. A one-shot
    // needs room for a single shot only.
    float c = m_OneShot ? m_MaxEmission : m_MaxEmission * m_MaxEnergy;
    // Written as a negated test so that NaN also ends up at the limit instead of reaching the
    // integer conversion.
    if (!(c < float(kMaxLegacyParticleCount)))
        c = float(kMaxLegacyParticleCount);
    // A steady emitter rounds up and a one-shot rounds to nearest. In single precision 150 plus
    // 0.99999994 becomes 151, so even a whole number gains one spare slot.
    const float rounded = c + (m_OneShot ? 0.5f : 0.99999994f);
    const size_t reserve = rounded > 0.0f ? size_t(rounded) : 0;
    if (m_Particles.capacity() < reserve)
        m_Particles.reserve(reserve);

    // Drawn anew at each step. It means particles per second for a steady emitter and particles
    // per shot for a one-shot.
    float rate = RangedRandom(GetParticleEmitterRandom(), m_MinEmission, m_MaxEmission);
    if (rate > float(reserve))
        rate = float(reserve);
    size_t n = 0;
    if (!m_OneShot)
    {
        // The carry keeps slow rates exact over time: at rate 50 and a step of 0.016, f is 0.8 and
        // nothing is emitted; the next step has 1.6, emits one and carries 0.6.
        const float f = rate * deltaTime + m_EmissionFraction;
        n = f > 0.0f ? size_t(unsigned(f)) : 0;
        m_EmissionFraction = f - float(n);
    }
    else if (m_Particles.empty())
    {
        // Rounds to the nearest count, so 49.6 gives 50. This runs only while no particle is left,
        // so the shot repeats once all of them have died.
        const float shot = rate + 0.5f;
        n = shot > 0.0f ? size_t(unsigned(shot)) : 0;
    }
    // Emission stays within the reserved memory. The carry was settled before this cut, so
    // particles dropped for lack of room are not made up later.
    const size_t room = m_Particles.capacity() > m_Particles.size() ? m_Particles.capacity() - m_Particles.size() : 0;
    if (n > room)
        n = room;

    // Done even when nothing is emitted, so that the next emission measures the movement of one
    // step and not of all the idle steps before it.
    if (m_UseWorldSpace)
    {
        m_PreviousEmitterPosition = m_EmitterPosition;
        Transform* transform = EmitterTransform(*this);
        m_EmitterPosition = transform != nullptr ? transform->GetPosition() : Vector3f::zero;
    }
    else
    {
        // Local particles move along with the transform, so the emitter's motion must add nothing
        // to them.
        m_PreviousEmitterPosition = Vector3f::zero;
        m_EmitterPosition = Vector3f::zero;
    }
    if (n > 0)
        Emit(int(n), deltaTime > 1e-5f ? 1.0f / deltaTime : 1.0f);
}

// Appends count particles, cut to the overall limit. Unlike TimedEmit it is not held to the
// current capacity, so the array may be reallocated and references into it go stale.
void ParticleEmitter::Emit(int count, float invDeltaTime)
{
    if (count <= 0)
        return;
    // Before the first emission there is no meaningful previous position, so the motion is set to
    // zero.
    if (m_FirstFrame)
    {
        ResetEmitterPos();
        m_FirstFrame = false;
    }
    const size_t oldCount = m_Particles.size();
    const size_t wanted = oldCount + size_t(count);
    const size_t newCount = wanted < size_t(kMaxLegacyParticleCount) ? wanted : size_t(kMaxLegacyParticleCount);
    if (newCount <= oldCount)
        return;
    // New slots hold default particles until SetupParticles fills them from oldCount on; older
    // particles keep their indices.
    m_Particles.resize_initialized(newCount, Particle());
    Vector3f velocity;
    Matrix3x3f rotation;
    ComputeEmitterVelocity(invDeltaTime, velocity, rotation);
    SetupParticles(m_Particles, velocity, rotation, int(oldCount));
}

// Gives the velocity and rotation for new particles in the space they are simulated in. In world
// space it also updates m_EmitterPosition, so it is not a pure query.
void ParticleEmitter::ComputeEmitterVelocity(float invDeltaTime, Vector3f& velocity, Matrix3x3f& rotation)
{
    Transform* transform = EmitterTransform(*this);
    if (m_UseWorldSpace)
    {
        if (transform != nullptr)
        {
            m_EmitterPosition = transform->GetPosition();
            QuaternionToMatrix(transform->GetRotation(), rotation);
        }
        else
        {
            m_EmitterPosition = Vector3f::zero;
            rotation.SetIdentity();
        }
        // The last term is a share of the emitter's own speed: a move of 0.2 with an inverse step
        // of 50 is speed 10, and a scale of 0.05 passes on 0.5.
        velocity = rotation.MultiplyVector3(m_LocalVelocity) + m_WorldVelocity +
                   m_EmitterVelocityScale * invDeltaTime * (m_EmitterPosition - m_PreviousEmitterPosition);
    }
    else
    {
        // The particles live in the transform's space, so the local velocity is used as it is and
        // the world velocity is turned into that space.
        rotation.SetIdentity();
        velocity = m_LocalVelocity + (transform != nullptr ? transform->InverseTransformDirection(m_WorldVelocity) : m_WorldVelocity);
    }
}

// Makes both positions equal, which removes any inherited velocity until the emitter moves again.
void ParticleEmitter::ResetEmitterPos()
{
    Transform* transform = m_UseWorldSpace ? EmitterTransform(*this) : nullptr;
    m_EmitterPosition = transform != nullptr ? transform->GetPosition() : Vector3f::zero;
    m_PreviousEmitterPosition = m_EmitterPosition;
}

void ParticleEmitter::ClearParticles()
{
    m_Particles.clear();
    UpdateManagerState();
}

void ParticleEmitter::SetupEnergy(Rand& random, Particle& p) const
{
    p.startEnergy = ClampEnergy(RangedRandom(random, m_MinEnergy, m_MaxEnergy));
    // The surplus covers the ageing in the same Update: a start energy of 3 and a frame of 0.02
    // give 3.021. Until then energy exceeds startEnergy, and the renderer clamps the ratio.
    p.energy = p.startEnergy + GetTimeManager().GetDeltaTime() + 0.001f;
}

void ParticleEmitter::SetupRotationColorSize(Rand& random, Particle& p) const
{
    // Stored in radians, up to a full turn. With m_RndRotation off no number is drawn, which
    // shifts the later draws from the same generator.
    p.rotation = m_RndRotation ? RangedRandom(random, 0.0f, 6.2831855f) : 0.0f;
    p.angularVelocity = Deg2Rad(m_AngularVelocity + RangedRandom(random, -m_RndAngularVelocity, m_RndAngularVelocity));
    p.color = ColorRGBA32(255, 255, 255, 255);
    p.size = RangedRandom(random, m_MinSize, m_MaxSize);
}

// Adds one particle with values given by the caller, angles in degrees. A full array drops it
// silently, and the energy is stored as given, without clamping or a first-step surplus.
void ParticleEmitter::EmitOne(const Vector3f& position, const Vector3f& velocity, float size, float energy, const ColorRGBA32& color,
                              float rotationDegrees, float angularVelocityDegrees)
{
    if (m_Particles.size() >= size_t(kMaxLegacyParticleCount))
        return;
    Particle p;
    p.position = position;
    p.velocity = velocity;
    p.size = size;
    p.rotation = Deg2Rad(rotationDegrees);
    p.angularVelocity = Deg2Rad(angularVelocityDegrees);
    p.energy = energy;
    p.startEnergy = energy;
    p.color = color;
    m_Particles.push_back(p);
    // Widens the bounds at once, so the new particle is covered before the next update.
    m_Info.bounds.Encapsulate(position);
    UpdateManagerState();
}

void ParticleEmitter::GetParticles(ScriptParticle* out, int first, int count) const
{
    // The sum is formed in size_t so that two large ints cannot overflow. On failure the output is
    // left untouched.
    if (first < 0 || count < 0 || size_t(first) + size_t(count) > m_Particles.size())
    {
        LogStringMode("Reading out of bounds particles", kError);
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        const Particle& p = m_Particles[size_t(first + i)];
        ScriptParticle& s = out[i];
        s.position = p.position;
        s.velocity = p.velocity;
        s.size = p.size;
        // Turns radians into degrees: 3.1415927 becomes 180. SetParticles does the reverse.
        s.rotation = p.rotation * 0.5f / 3.1415927f * 360.0f;
        s.angularVelocity = p.angularVelocity * 0.5f / 3.1415927f * 360.0f;
        s.energy = p.energy;
        s.startEnergy = p.startEnergy;
        ColorRGBA32ToColorRGBAf(s.color, p.color);
    }
}

// Replaces all particles and keeps only those with energy above zero. A null input or a negative
// count empties the array.
void ParticleEmitter::SetParticles(const ScriptParticle* in, int count)
{
    if (count > int(kMaxLegacyParticleCount))
    {
        LogStringMode("You are assigning more than 16250 particles", kError);
        count = kMaxLegacyParticleCount;
    }
    if (count < 0 || in == nullptr)
        count = 0;
    m_Info.bounds = MinMaxAABB();
    // The slots need no initial value because each one that is kept is written in full below.
    m_Particles.resize_uninitialized(size_t(count));
    size_t kept = 0;
    for (int i = 0; i < count; ++i)
    {
        const ScriptParticle& s = in[i];
        m_Info.bounds.Encapsulate(s.position);
        // Writes to the next kept slot, so a dead particle is overwritten by its successor:
        // energies 2, 0, 5 go to slots 0, 1, 1 and leave two particles.
        Particle& p = m_Particles[kept];
        p.position = s.position;
        p.velocity = s.velocity;
        p.size = s.size;
        p.rotation = s.rotation * (2.0f * 3.1415927f / 360.0f);
        p.angularVelocity = s.angularVelocity * (2.0f * 3.1415927f / 360.0f);
        p.energy = s.energy;
        // Start energy is raised to at least the energy, so the remaining share of life cannot
        // exceed 1.
        p.startEnergy = s.startEnergy > s.energy ? s.startEnergy : s.energy;
        ColorRGBAfToColorRGBA32(p.color, s.color);
        if (p.energy > 0.0f)
            ++kept;
    }
    m_Particles.resize_uninitialized(kept);
}

void ParticleEmitter::SetEmit(bool emit)
{
    if (m_Emit == emit)
        return;
    m_Emit = emit;
    UpdateManagerState();
    // Movement made while emission was off must not turn into velocity for the first new
    // particles.
    if (emit)
        ResetEmitterPos();
}

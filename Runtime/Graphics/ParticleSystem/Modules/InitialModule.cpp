/*
 * Gives new particles their start values and prepares each simulation step for the modules that
 * follow. Start fills the store from fromIndex to its end and has to run before
 * ShapeModule::Start, which multiplies the colour, adds to the position and reads the length of
 * the velocity written here. Update overwrites the angular and animated velocities with zero, so
 * modules that add to them, such as RotationModule, must come after it.
 */
#include "Runtime/Graphics/ParticleSystem/Modules/InitialModule.h"

#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
const uint32_t kFirstSeedCounter = 4919;
uint32_t s_InitialSeedCounter = kFirstSeedCounter;
uint32_t s_ShapeSeedCounter = kFirstSeedCounter;
} // namespace

// The first seed after a reset is 4920. The shape module has its own counter, so seeding one
// module does not shift the seeds of the other.
uint32_t NextInitialModuleSeed() { return ++s_InitialSeedCounter; }
uint32_t NextShapeModuleSeed() { return ++s_ShapeSeedCounter; }

void ResetParticleSeedCounters()
{
    s_InitialSeedCounter = kFirstSeedCounter;
    s_ShapeSeedCounter = kFirstSeedCounter;
}

InitialModule::InitialModule()
    : ParticleSystemModule(true), m_GravityModifier(0.0f), m_InheritVelocity(0.0f), m_MaxNumParticles(1000)
{
}

void InitialModule::CheckConsistency()
{
    // The scalar is clamped before the curves are built: a lifetime of 0.01 becomes 0.05.
    m_Lifetime.SetScalar(FloatMax(m_Lifetime.GetScalar(), 0.05f));
    m_Lifetime.BuildCurves();
    m_Size.SetScalar(FloatMax(m_Size.GetScalar(), 0.0f));
    m_Size.BuildCurves();
    // A negative capacity would make reserving shrink the store.
    if (m_MaxNumParticles < 0)
        m_MaxNumParticles = 0;
}

void InitialModule::AwakeSeed(const ParticleSystemSettings& roState)
{
    // A non-zero seed repeats the same random sequence on every awake, while seed 0 takes a fresh
    // one from the counter.
    m_Random.SetSeed(roState.randomSeed != 0 ? roState.randomSeed : NextInitialModuleSeed());
}

void InitialModule::Start(const ParticleSystemSettings& roState, ParticleStore& ps, const Matrix4x4f& matrix, size_t fromIndex, float t)
{
    const float e = t / roState.lengthInSec;
    const Vector3f forward = matrix.MultiplyVector3(Vector3f(0.0f, 0.0f, 1.0f));
    const Vector3f origin = matrix.GetPosition();
    const size_t count = ps.array_size();
    for (size_t i = fromIndex; i < count; ++i)
    {
        // One draw serves colour, size, lifetime and rotation, and is kept as randomValue so later
        // modules evaluate their curves with the same factor.
        const float r = Random01(m_Random);
        ps.color[i] = ColorRGBA32(m_Color.Evaluate(e, r));
        ps.size[i] = FloatMax(m_Size.Evaluate(e, r), 0.0f);
        ps.velocity[i] = forward;
        ps.position[i] = origin;
        ps.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
        ps.angularVelocity[i] = 0.0f;
        // Both fields start equal, which makes NormalizedAge 0 at birth.
        ps.lifetime[i] = ps.startLifetime[i] = FloatMax(m_Lifetime.Evaluate(e, r), 0.0f);
        ps.rotation[i] = m_Rotation.Evaluate(e, r);
        ps.randomValue[i] = r;
        if (ps.UsesAxisOfRotation())
            ps.axisOfRotation[i] = Vector3f(0.0f, 0.0f, 1.0f);
        if (ps.UsesEmitAccumulator())
            ps.emitAccumulator[i] = 0.0f;
    }
}

void InitialModule::Update(const ParticleSystemSettings& roState, const ParticleSystemRuntime& state, ParticleStore& ps, size_t from, size_t to, float dt) const
{
    Vector3f g = state.gravity * m_GravityModifier;
    if (roState.moveWithTransform)
    {
        // Velocities are local to the emitter here, so world gravity is turned by the inverse.
        // Under an emitter rolled upside down, (0, -10, 0) becomes (0, 10, 0).
        Matrix4x4f inverse;
        InvertMatrix4x4Affine(state.localToWorld, inverse);
        g = inverse.MultiplyVector3(g);
    }
    const Vector3f step = g * dt;
    for (size_t i = from; i < to; ++i)
    {
        ps.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
        ps.velocity[i] += step;
        ps.angularVelocity[i] = 0.0f;
    }
}

template<class TransferFunction>
void InitialModule::Transfer(TransferFunction& transfer)
{
    TransferEnabled(transfer);
    transfer.Transfer(m_Lifetime, "startLifetime");
    transfer.Transfer(m_Speed, "startSpeed");
    transfer.Transfer(m_Color, "startColor");
    transfer.Transfer(m_Size, "startSize");
    transfer.Transfer(m_Rotation, "startRotation");
    transfer.Transfer(m_GravityModifier, "gravityModifier");
    transfer.Transfer(m_InheritVelocity, "inheritVelocity");
    transfer.Transfer(m_MaxNumParticles, "maxNumParticles");
}

INSTANTIATE_PARTICLE_MODULE(InitialModule)

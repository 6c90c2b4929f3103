using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A legacy particle emitter.</summary>
    public partial class ParticleEmitter : Component
    {
        /// <summary>Removes every particle.</summary>
        public void ClearParticles()
        {
            INTERNAL_CALL_ClearParticles(this);
        }

        /// <summary>Emits as many particles as the emission settings pick.</summary>
        public void Emit()
        {
            Emit2((int)Random.Range(minEmission, maxEmission));
        }

        /// <summary>Emits a number of particles.</summary>
        /// <param name="count">how many</param>
        public void Emit(int count)
        {
            Emit2(count);
        }

        /// <summary>Emits one particle.</summary>
        /// <param name="pos">its position</param>
        /// <param name="velocity">its velocity</param>
        /// <param name="size">its size</param>
        /// <param name="energy">its life, in seconds</param>
        /// <param name="color">its colour</param>
        public void Emit(Vector3 pos, Vector3 velocity, float size, float energy, Color color)
        {
            Emit(pos, velocity, size, energy, color, 0f, 0f);
        }

        /// <summary>Emits one particle, turning.</summary>
        /// <param name="pos">its position</param>
        /// <param name="velocity">its velocity</param>
        /// <param name="size">its size</param>
        /// <param name="energy">its life, in seconds</param>
        /// <param name="color">its colour</param>
        /// <param name="rotation">its rotation, in degrees</param>
        /// <param name="angularVelocity">its turn, in degrees per second</param>
        public void Emit(Vector3 pos, Vector3 velocity, float size, float energy, Color color, float rotation, float angularVelocity)
        {
            InternalEmitParticleArguments args = new InternalEmitParticleArguments();
            args.pos = pos;
            args.velocity = velocity;
            args.size = size;
            args.energy = energy;
            args.color = color;
            args.rotation = rotation;
            args.angularVelocity = angularVelocity;
            Emit3(ref args);
        }
    }
}

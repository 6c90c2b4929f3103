using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Moves and colours a legacy emitter's particles over their life.</summary>
    public sealed partial class ParticleAnimator : Component
    {

        /// <summary>The axis particles turn about, in world space.</summary>
        public Vector3 worldRotationAxis
        {
            get { Vector3 value; INTERNAL_get_worldRotationAxis(out value); return value; }
            set { INTERNAL_set_worldRotationAxis(ref value); }
        }

        /// <summary>The axis particles turn about, in local space.</summary>
        public Vector3 localRotationAxis
        {
            get { Vector3 value; INTERNAL_get_localRotationAxis(out value); return value; }
            set { INTERNAL_set_localRotationAxis(ref value); }
        }

        /// <summary>A random force on the particles.</summary>
        public Vector3 rndForce
        {
            get { Vector3 value; INTERNAL_get_rndForce(out value); return value; }
            set { INTERNAL_set_rndForce(ref value); }
        }

        /// <summary>A constant force on the particles.</summary>
        public Vector3 force
        {
            get { Vector3 value; INTERNAL_get_force(out value); return value; }
            set { INTERNAL_set_force(ref value); }
        }
    }
}

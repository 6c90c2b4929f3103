using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of the cloth components.</summary>
    public partial class Cloth : Component
    {
        /// <summary>A constant acceleration applied to the cloth.</summary>
        public Vector3 externalAcceleration
        {
            get { Vector3 value; INTERNAL_get_externalAcceleration(out value); return value; }
            set { INTERNAL_set_externalAcceleration(ref value); }
        }

        /// <summary>A random acceleration applied to the cloth each step.</summary>
        public Vector3 randomAcceleration
        {
            get { Vector3 value; INTERNAL_get_randomAcceleration(out value); return value; }
            set { INTERNAL_set_randomAcceleration(ref value); }
        }
    }
}

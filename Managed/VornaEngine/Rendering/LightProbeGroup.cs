using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The probe positions of the group; this platform keeps none.
    public sealed class LightProbeGroup : Component
    {
        public extern Vector3[] probePositions
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}

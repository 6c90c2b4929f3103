using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>A spring of a joint.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct JointSpring
    {
        /// <summary>The spring's strength.</summary>
        public float spring;
        /// <summary>The damper's strength.</summary>
        public float damper;
        /// <summary>The position the spring pulls towards.</summary>
        public float targetPosition;
    }
}

using System.Runtime.InteropServices;

namespace VornaEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct JointSpring
    {
        public float spring;
        public float damper;
        public float targetPosition;
    }
}

using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The engine's frame time, declared here for the damping overloads until the tests build against VornaEngine.dll.
    public sealed class Time
    {
        public static extern float deltaTime
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}

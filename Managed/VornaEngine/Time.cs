using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The engine's frame clock.
    public sealed class Time
    {
        public static extern float deltaTime
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}

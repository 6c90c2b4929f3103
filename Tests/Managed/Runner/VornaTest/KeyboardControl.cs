using System.Runtime.CompilerServices;

namespace VornaTest
{
    // The test side of the on-screen keyboard stand-in: what a person types, delivered at once.
    public static class KeyboardControl
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Type(string text);

        // The return key, which finishes a single-line keyboard.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Return();

        // The open keyboard's settings as "type N, autocorrection N, secure N", or "" when none.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string Settings();

        // The keyboard stand-in as before the first keyboard.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Reset();
    }
}

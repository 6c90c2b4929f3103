using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class Debug
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_DrawLine(ref Vector3 start, ref Vector3 end, ref Color color, float duration, bool depthTest);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Break();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DebugBreak();

        // Level 0 logs, 1 warns, any other level is an error.
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_Log(int level, string msg, Object obj);

        public static extern bool isDebugBuild
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }

    // The sink of the managed console.
    internal sealed partial class VornaLogWriter
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void WriteStringToVornaLog(string str);
    }
}

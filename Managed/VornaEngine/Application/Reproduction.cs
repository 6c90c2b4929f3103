using System.Runtime.CompilerServices;

namespace VornaEngineInternal
{
    public sealed class Reproduction
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void CaptureScreenshot();
    }
}

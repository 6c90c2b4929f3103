using System.Runtime.InteropServices;

namespace VornaEngine
{
    // One cache of the list, as the engine fills it.
    [StructLayout(LayoutKind.Sequential)]
    public struct CacheIndex
    {
        public string name;
        public int bytesUsed;
        public int expires;
    }
}

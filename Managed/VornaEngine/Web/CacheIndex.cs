using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One cache of the list, as the engine fills it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct CacheIndex
    {
        /// <summary>The cache's name.</summary>
        public string name;
        /// <summary>The bytes the cache uses.</summary>
        public int bytesUsed;
        /// <summary>When the cache expires, in seconds since 1970.</summary>
        public int expires;
    }
}

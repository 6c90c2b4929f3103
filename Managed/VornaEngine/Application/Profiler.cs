using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Present in the API; this build has no profiler.</summary>
    public sealed partial class Profiler
    {
        /// <summary>Starts a named sample; EndSample ends it.</summary>
        /// <param name="name">the sample's name</param>
        public static void BeginSample(string name)
        {
            BeginSampleOnly(name);
        }
    }
}

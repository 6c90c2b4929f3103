using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Present in the API; this build has no profiler.
    /// <summary>Marks parts of the frame for the profiler.</summary>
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

using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Present in the API; this build has no profiler.
    public sealed partial class Profiler
    {
        public static void BeginSample(string name)
        {
            BeginSampleOnly(name);
        }
    }
}

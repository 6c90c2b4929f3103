using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The handle of a started coroutine; the engine sets the pointer when it hands one out.</summary>
    public sealed partial class Coroutine
    {
        // The engine frees its record on the main thread.
        /// <summary>Frees the engine's record of the coroutine, on the main thread.</summary>
        ~Coroutine()
        {
            ReleaseCoroutine();
        }

        private IntPtr m_Ptr;
    }
}

using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The handle of a started coroutine; the engine sets the pointer when it hands one out.
    public sealed partial class Coroutine
    {
        // The engine frees its record on the main thread.
        ~Coroutine()
        {
            ReleaseCoroutine();
        }

        private IntPtr m_Ptr;
    }
}

using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The first field is the engine's operation, set when the engine creates the wrapper.
    /// <summary>A background operation a coroutine can yield until it is done.</summary>
    public partial class AsyncOperation
    {
        // The wrapper owns one reference of the engine's operation.
        /// <summary>Releases the wrapper's reference of the engine's operation.</summary>
        ~AsyncOperation()
        {
            InternalDestroy();
        }

        private IntPtr m_Ptr;
    }
}

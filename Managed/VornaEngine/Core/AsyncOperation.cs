using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The first field is the engine's operation, set when the engine creates the wrapper.
    public partial class AsyncOperation
    {
        // The wrapper owns one reference of the engine's operation.
        ~AsyncOperation()
        {
            InternalDestroy();
        }

        private IntPtr m_Ptr;
    }
}

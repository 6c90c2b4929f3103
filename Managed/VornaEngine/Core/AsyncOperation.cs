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

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void InternalDestroy();

        public extern bool isDone
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern float progress
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern int priority
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        private IntPtr m_Ptr;
    }
}

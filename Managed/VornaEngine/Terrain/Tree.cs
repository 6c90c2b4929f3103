using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class Tree : Component
    {
        public extern Object data { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
    }
}

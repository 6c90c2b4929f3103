using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class OcclusionPortal : Component
    {
        public extern bool open
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}

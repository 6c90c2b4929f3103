using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class ClothRenderer : Renderer
    {
        public extern bool pauseWhenNotVisible
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}

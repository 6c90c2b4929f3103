using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A portal that opens and closes for occlusion culling.</summary>
    public sealed partial class OcclusionPortal : Component
    {
    }
}

using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>An area of the scene for occlusion culling.</summary>
    public sealed partial class OcclusionArea : Component
    {
    }
}

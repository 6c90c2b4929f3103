using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws a trail behind its moving object.</summary>
    public sealed partial class TrailRenderer : Renderer
    {
    }
}

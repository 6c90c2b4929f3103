using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws a particle system's particles.</summary>
    public sealed partial class ParticleSystemRenderer : Renderer
    {
    }
}

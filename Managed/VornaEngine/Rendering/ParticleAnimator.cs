using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Moves and colours a legacy emitter's particles over their life.</summary>
    public sealed partial class ParticleAnimator : Component
    {
    }
}

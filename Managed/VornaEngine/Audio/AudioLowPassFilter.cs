using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Cuts the frequencies over a cutoff from the sound of its object's source or listener.</summary>
    public sealed partial class AudioLowPassFilter : Behaviour
    {
    }
}

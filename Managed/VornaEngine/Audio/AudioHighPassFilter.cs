using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Cuts the frequencies under a cutoff from the sound of its object's source or listener.</summary>
    public sealed partial class AudioHighPassFilter : Behaviour
    {
    }
}

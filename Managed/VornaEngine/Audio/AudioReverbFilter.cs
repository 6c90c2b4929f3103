using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A reverb effect on the sound of its object's source or listener.</summary>
    public sealed partial class AudioReverbFilter : Behaviour
    {
    }
}

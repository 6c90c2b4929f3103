using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A sphere of reverb around its object for the listener inside it.</summary>
    public sealed partial class AudioReverbZone : Behaviour
    {
    }
}

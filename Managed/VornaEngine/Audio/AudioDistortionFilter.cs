using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A distortion effect on the sound of its object's source or listener.</summary>
    public sealed partial class AudioDistortionFilter : Behaviour
    {
    }
}

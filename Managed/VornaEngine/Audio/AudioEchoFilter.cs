using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>An echo effect on the sound of its object's source or listener.</summary>
    public sealed partial class AudioEchoFilter : Behaviour
    {
    }
}

using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Records from the device's microphones into audio clips.</summary>
    public sealed partial class Microphone
    {
    }
}

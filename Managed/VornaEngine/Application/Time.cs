using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The engine's frame clock.
    /// <summary>The frame's time: elapsed time, the frame's length and the time scale.</summary>
    public sealed partial class Time
    {
    }
}

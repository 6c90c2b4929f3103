using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The engine's frame clock.
    public sealed partial class Time
    {
    }
}

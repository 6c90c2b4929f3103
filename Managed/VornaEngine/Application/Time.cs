using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The engine's frame clock.</summary>
    public sealed partial class Time
    {
    }
}

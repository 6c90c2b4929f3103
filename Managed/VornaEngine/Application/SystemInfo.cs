using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Facts of the device and of its graphics.
    /// <summary>What the device and its graphics offer.</summary>
    public sealed partial class SystemInfo
    {
    }
}

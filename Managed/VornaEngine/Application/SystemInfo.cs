using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Facts of the device and of its graphics.</summary>
    public sealed partial class SystemInfo
    {
    }
}

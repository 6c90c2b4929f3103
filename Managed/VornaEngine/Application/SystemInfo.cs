using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Facts of the device and of its graphics.
    public sealed partial class SystemInfo
    {
    }
}

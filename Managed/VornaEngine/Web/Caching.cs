using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The download cache of asset bundles.
    public sealed partial class Caching
    {
    }
}

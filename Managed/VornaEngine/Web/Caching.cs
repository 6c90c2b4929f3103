using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The download cache of asset bundles.</summary>
    public sealed partial class Caching
    {
    }
}

using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The background making of an asset bundle from bytes.</summary>
    public sealed partial class AssetBundleCreateRequest : AsyncOperation
    {
    }
}

using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class AssetBundleCreateRequest : AsyncOperation
    {
    }
}

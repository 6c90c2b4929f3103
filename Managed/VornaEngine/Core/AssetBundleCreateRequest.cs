using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class AssetBundleCreateRequest : AsyncOperation
    {
        public extern AssetBundle assetBundle
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}

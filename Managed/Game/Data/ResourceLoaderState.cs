using VornaEngine;

// The shared load state of one loader component.
public class ResourceLoaderState
{
    public const int Idle = 0;
    public const int LoadingDependencies = 1;
    public const int LoadingAsset = 2;
    public const int Failed = -1;
    public const int Direct = -2;
    public const int Loaded = -3;

    public AssetBundle bundle;
    public int refCount;
    public int state;
    public int depIndex;
    public Component asset;
}

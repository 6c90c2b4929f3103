using System;
using VornaEngine;

// Loads an object on demand and exposes its SkinnedMeshRenderer.
public class SkinnedMeshResourceLoader : ComponentResourceLoader
{
    public SkinnedMeshRenderer directAsset;

    public override Type GetAssetType()
    {
        return typeof(SkinnedMeshRenderer);
    }

    public override void SetDirectAsset(VornaEngine.Object direct)
    {
        directAsset = CheckedDirect<SkinnedMeshRenderer>(direct);
    }

    public override VornaEngine.Object GetDirectAsset()
    {
        return directAsset;
    }

    public SkinnedMeshRenderer GetLoaded()
    {
        return GetAsset() as SkinnedMeshRenderer;
    }
}

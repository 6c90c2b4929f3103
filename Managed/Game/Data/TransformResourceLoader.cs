using System;
using VornaEngine;

// Loads an object on demand and exposes its Transform.
public class TransformResourceLoader : ComponentResourceLoader
{
    public Transform directAsset;

    public override Type GetAssetType()
    {
        return typeof(Transform);
    }

    public override void SetDirectAsset(VornaEngine.Object direct)
    {
        directAsset = CheckedDirect<Transform>(direct);
    }

    public override VornaEngine.Object GetDirectAsset()
    {
        return directAsset;
    }

    public Transform GetLoaded()
    {
        return GetAsset() as Transform;
    }
}

using System;
using VornaEngine;

// Loads an object on demand and exposes its Animation.
public class AnimationResourceLoader : ComponentResourceLoader
{
    public Animation directAsset;

    public override Type GetAssetType()
    {
        return typeof(Animation);
    }

    public override void SetDirectAsset(VornaEngine.Object direct)
    {
        directAsset = CheckedDirect<Animation>(direct);
    }

    public override VornaEngine.Object GetDirectAsset()
    {
        return directAsset;
    }

    public Animation GetLoaded()
    {
        return GetAsset() as Animation;
    }
}

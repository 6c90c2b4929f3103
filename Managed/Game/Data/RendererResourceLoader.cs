using System;
using VornaEngine;

// Loads an object on demand and exposes its Renderer.
public class RendererResourceLoader : ComponentResourceLoader
{
    public Renderer directAsset;

    public override Type GetAssetType()
    {
        return typeof(Renderer);
    }

    public override void SetDirectAsset(VornaEngine.Object direct)
    {
        directAsset = CheckedDirect<Renderer>(direct);
    }

    public override VornaEngine.Object GetDirectAsset()
    {
        return directAsset;
    }

    public Renderer GetLoaded()
    {
        return GetAsset() as Renderer;
    }
}

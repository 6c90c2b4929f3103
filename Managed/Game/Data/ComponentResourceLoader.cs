using System;
using VornaEngine;

// A loader whose asset is one component of the loaded object.
public abstract class ComponentResourceLoader : ResourceLoader
{
    public override void SetLoadedAsset(VornaEngine.Object loaded)
    {
        GetState().asset = AssetOf(loaded, GetAssetType());
    }

    protected static T CheckedDirect<T>(VornaEngine.Object direct) where T : Component
    {
        if (direct != null && !(direct is T))
            throw new ArgumentException("not a " + typeof(T).Name + ": " + direct.GetType().Name);
        return (T)direct;
    }

    static Component AssetOf(VornaEngine.Object loaded, Type type)
    {
        if (loaded == null)
            return null;
        if (type.IsInstanceOfType(loaded))
            return (Component)loaded;
        Component component = loaded as Component;
        if (component != null)
            return component.GetComponent(type);
        GameObject go = loaded as GameObject;
        if (go != null)
            return go.GetComponent(type);
        throw new ArgumentException("not a component or game object: " + loaded.GetType().Name);
    }
}

using System;
using VornaEngine;

// A component holding a texture named by its project path.
public class TextureRefBehaviour : ResourceRefBehaviour
{
    public Texture2D texture;

    public Texture2D GetResource()
    {
        if (texture != null)
            return texture;
        if (string.IsNullOrEmpty(path))
            return null;
        return ResourceRefLoading.GetResource<Texture2D>(GetState(), path);
    }

    protected override VornaEngine.Object GetHeldResource()
    {
        return texture;
    }

    public override void SetResource(VornaEngine.Object resource)
    {
        texture = (Texture2D)resource;
    }

    public override Type GetResourceType()
    {
        return typeof(Texture2D);
    }
}

namespace VornaEngine
{
    public sealed class Camera : Behaviour
    {
    }

    public class Texture : Object
    {
    }

    public sealed class RenderTexture : Texture
    {
    }
}

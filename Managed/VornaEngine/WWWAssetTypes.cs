namespace VornaEngine
{
    public sealed class Texture2D : Texture
    {
    }

    public sealed class AudioClip : Object
    {
    }
}

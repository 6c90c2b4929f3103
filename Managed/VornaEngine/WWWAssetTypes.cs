namespace VornaEngine
{
    public sealed partial class Texture2D : Texture
    {
    }

    public sealed class AudioClip : Object
    {
    }
}

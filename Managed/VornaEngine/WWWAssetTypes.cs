namespace VornaEngine
{
    public sealed partial class Texture2D : Texture
    {
    }

    public sealed partial class AudioClip : Object
    {
    }
}

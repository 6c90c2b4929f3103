namespace VornaEngine
{
    public sealed partial class Camera : Behaviour
    {
    }

    public partial class Texture : Object
    {
    }

    public sealed partial class Cubemap : Texture
    {
    }
}

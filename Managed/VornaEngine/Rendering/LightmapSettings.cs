using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The scene's baked lighting.
    public sealed partial class LightmapSettings : Object
    {
    }
}

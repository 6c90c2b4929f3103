using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The scene's baked lighting.</summary>
    public sealed partial class LightmapSettings : Object
    {
    }
}

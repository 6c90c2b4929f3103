using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The scene's fog, ambient light, halo and flare strength and skybox.</summary>
    public sealed partial class RenderSettings : Object
    {
    }
}

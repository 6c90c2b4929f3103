using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws a lens flare at its object.</summary>
    public sealed partial class LensFlare : Behaviour
    {
    }
}

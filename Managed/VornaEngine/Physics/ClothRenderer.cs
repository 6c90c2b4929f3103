using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Draws an interactive cloth's mesh.</summary>
    public sealed partial class ClothRenderer : Renderer
    {
    }
}

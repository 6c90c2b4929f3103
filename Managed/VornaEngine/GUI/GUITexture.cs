using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A texture drawn on the screen.</summary>
    public partial class GUITexture : GUIElement
    {
    }
}

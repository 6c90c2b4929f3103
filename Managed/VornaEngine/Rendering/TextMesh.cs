using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Text laid out into a mesh drawn by the game object's mesh renderer.</summary>
    public sealed partial class TextMesh : Component
    {
    }
}

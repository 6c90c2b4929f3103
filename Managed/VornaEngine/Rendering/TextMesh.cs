using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Text laid out into a mesh drawn by the game object's mesh renderer.
    public sealed partial class TextMesh : Component
    {
    }
}

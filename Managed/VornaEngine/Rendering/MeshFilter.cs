using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Holds the mesh its object's mesh renderer draws.</summary>
    public sealed partial class MeshFilter : Component
    {
    }
}

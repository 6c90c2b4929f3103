using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A link between two points of the navigation mesh that agents can cross off the mesh.</summary>
    public sealed partial class OffMeshLink : Component
    {
    }
}

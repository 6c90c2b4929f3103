using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Switches its renderers by how large the object is on the screen.</summary>
    public sealed partial class LODGroup : Component
    {
    }
}

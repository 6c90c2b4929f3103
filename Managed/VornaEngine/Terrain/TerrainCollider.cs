using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A collider shaped by a terrain's heights.</summary>
    public sealed partial class TerrainCollider : Collider
    {
    }
}

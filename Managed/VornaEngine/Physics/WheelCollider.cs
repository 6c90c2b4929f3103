using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A collider for a vehicle's wheel: suspension, tyre friction and motor.</summary>
    public partial class WheelCollider : Collider
    {
    }
}

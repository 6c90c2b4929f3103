using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Applies a constant force and torque to its object's rigidbody each step.</summary>
    public partial class ConstantForce : Behaviour
    {
    }
}

using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A joint that turns about one axis, as a door's hinge.</summary>
    public partial class HingeJoint : Joint
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public HingeJoint()
        {
        }
    }
}

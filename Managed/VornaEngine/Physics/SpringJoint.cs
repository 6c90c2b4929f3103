using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A joint that holds two bodies at a distance as a spring.</summary>
    public partial class SpringJoint : Joint
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public SpringJoint()
        {
        }
    }
}

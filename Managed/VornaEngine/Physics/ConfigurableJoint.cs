using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A joint whose every linear and angular freedom can be locked, limited or driven.</summary>
    public partial class ConfigurableJoint : Joint
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public ConfigurableJoint()
        {
        }
    }
}

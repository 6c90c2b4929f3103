using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A joint for ragdolls: a twist about one axis and swings about two others, each limited.</summary>
    public partial class CharacterJoint : Joint
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public CharacterJoint()
        {
        }
    }
}

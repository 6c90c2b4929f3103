namespace VornaEngine
{
    /// <summary>A joint that holds two bodies together.</summary>
    public class FixedJoint : Joint
    {
        /// <summary>A joint; add one with AddComponent.</summary>
        public FixedJoint()
        {
        }
    }
}

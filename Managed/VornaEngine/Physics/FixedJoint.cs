namespace VornaEngine
{
    public class FixedJoint : Joint
    {
        public FixedJoint()
        {
        }
    }
}

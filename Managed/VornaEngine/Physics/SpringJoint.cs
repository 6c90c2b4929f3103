using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class SpringJoint : Joint
    {
        public SpringJoint()
        {
        }
    }
}

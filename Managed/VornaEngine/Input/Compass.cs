using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class Compass
    {
        public Vector3 rawVector
        {
            get { Vector3 result; get_rawVector(out result); return result; }
        }
    }
}

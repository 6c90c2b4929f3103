using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The device's compass.</summary>
    public sealed partial class Compass
    {
        /// <summary>The raw magnetic field, in microteslas.</summary>
        public Vector3 rawVector
        {
            get { Vector3 result; get_rawVector(out result); return result; }
        }
    }
}

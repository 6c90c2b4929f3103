using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class Compass
    {
        public extern float magneticHeading
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern float trueHeading
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public Vector3 rawVector
        {
            get { Vector3 result; get_rawVector(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void get_rawVector(out Vector3 result);

        public extern double timestamp
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }
    }
}

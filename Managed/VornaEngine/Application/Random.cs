using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The scripts' one random generator.
    public sealed partial class Random
    {
        public static extern int seed
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float Range(float min, float max);

        public static int Range(int min, int max)
        {
            return RandomRangeInt(min, max);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int RandomRangeInt(int min, int max);

        public static float RangeAlias(float min, float max)
        {
            return Range(min, max);
        }

        public static int RangeAlias(int min, int max)
        {
            return Range(min, max);
        }

        public static extern float value
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static Vector3 insideUnitSphere
        {
            get { Vector3 result; get_insideUnitSphere(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void get_insideUnitSphere(out Vector3 result);

        public static Vector2 insideUnitCircle
        {
            get { return GetRandomUnitCircle(); }
        }

        private static Vector2 GetRandomUnitCircle()
        {
            Vector2 result;
            GetRandomUnitCircle(out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetRandomUnitCircle(out Vector2 result);

        public static Vector3 onUnitSphere
        {
            get { Vector3 result; get_onUnitSphere(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void get_onUnitSphere(out Vector3 result);

        public static Quaternion rotation
        {
            get { Quaternion result; get_rotation(out result); return result; }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void get_rotation(out Quaternion result);
    }
}

using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The scripts' one random generator.
    public sealed partial class Random
    {
        public static int Range(int min, int max)
        {
            return RandomRangeInt(min, max);
        }

        public static float RangeAlias(float min, float max)
        {
            return Range(min, max);
        }

        public static int RangeAlias(int min, int max)
        {
            return Range(min, max);
        }

        public static Vector3 insideUnitSphere
        {
            get { Vector3 result; get_insideUnitSphere(out result); return result; }
        }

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

        public static Vector3 onUnitSphere
        {
            get { Vector3 result; get_onUnitSphere(out result); return result; }
        }

        public static Quaternion rotation
        {
            get { Quaternion result; get_rotation(out result); return result; }
        }
    }
}

using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The scripts' one random generator.</summary>
    public sealed partial class Random
    {
        /// <summary>A random whole number from min towards max, never max itself; min when the two are equal.</summary>
        /// <param name="min">the smallest result</param>
        /// <param name="max">one past the largest result</param>
        public static int Range(int min, int max)
        {
            return RandomRangeInt(min, max);
        }

        /// <summary>The same as Range: a random number between min and max, max included.</summary>
        /// <param name="min">the smallest result</param>
        /// <param name="max">the largest result</param>
        public static float RangeAlias(float min, float max)
        {
            return Range(min, max);
        }

        /// <summary>A random whole number from min up to but not including max.</summary>
        /// <param name="min">the smallest result</param>
        /// <param name="max">one past the largest result</param>
        public static int RangeAlias(int min, int max)
        {
            return Range(min, max);
        }

        /// <summary>A random point inside a sphere of radius 1.</summary>
        public static Vector3 insideUnitSphere
        {
            get { Vector3 result; get_insideUnitSphere(out result); return result; }
        }

        /// <summary>A random point inside a circle of radius 1.</summary>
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

        /// <summary>A random point on the surface of a sphere of radius 1.</summary>
        public static Vector3 onUnitSphere
        {
            get { Vector3 result; get_onUnitSphere(out result); return result; }
        }

        /// <summary>A random rotation.</summary>
        public static Quaternion rotation
        {
            get { Quaternion result; get_rotation(out result); return result; }
        }
    }
}

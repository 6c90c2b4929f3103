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

        public static extern Vector3 insideUnitSphere
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static Vector2 insideUnitCircle
        {
            get { return GetRandomUnitCircle(); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern Vector2 GetRandomUnitCircle();

        public static extern Vector3 onUnitSphere
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public static extern Quaternion rotation
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}

using System;
using System.Globalization;
using System.Runtime.CompilerServices;
using System.Threading;
using VornaEngine;
using VornaTest;

namespace VornaEngineMathTests
{
    // Inputs pass through R so that neither the compiler nor the JIT folds them into constants.
    public static class Values
    {
        [MethodImpl(MethodImplOptions.NoInlining)]
        public static float R(float value)
        {
            return value;
        }

        [MethodImpl(MethodImplOptions.NoInlining)]
        public static int R(int value)
        {
            return value;
        }

        public static Vector2 V2(float x, float y)
        {
            return new Vector2(R(x), R(y));
        }

        public static Vector3 V3(float x, float y, float z)
        {
            return new Vector3(R(x), R(y), R(z));
        }

        public static Vector4 V4(float x, float y, float z, float w)
        {
            return new Vector4(R(x), R(y), R(z), R(w));
        }

        public static Quaternion Q(float x, float y, float z, float w)
        {
            return new Quaternion(R(x), R(y), R(z), R(w));
        }

        public static int Bits(float value)
        {
            return BitConverter.SingleToInt32Bits(value);
        }

        public static float FromBits(int bits)
        {
            return BitConverter.Int32BitsToSingle(bits);
        }

        // Exact comparison that tells -0 from 0 and accepts NaN for NaN.
        public static void Same(float expected, float actual, string message = null)
        {
            bool same = float.IsNaN(expected) ? float.IsNaN(actual) : Bits(expected) == Bits(actual);
            if (!same)
                Assert.Fail((message == null ? "" : message + ": ") + "expected " + expected.ToString("R", CultureInfo.InvariantCulture) +
                            ", got " + actual.ToString("R", CultureInfo.InvariantCulture));
        }

        public static void Same(Vector2 expected, Vector2 actual, string message = null)
        {
            Same(expected.x, actual.x, message);
            Same(expected.y, actual.y, message);
        }

        public static void Same(Vector3 expected, Vector3 actual, string message = null)
        {
            Same(expected.x, actual.x, message);
            Same(expected.y, actual.y, message);
            Same(expected.z, actual.z, message);
        }

        public static void Same(Vector4 expected, Vector4 actual, string message = null)
        {
            Same(expected.x, actual.x, message);
            Same(expected.y, actual.y, message);
            Same(expected.z, actual.z, message);
            Same(expected.w, actual.w, message);
        }

        public static void Same(Quaternion expected, Quaternion actual, string message = null)
        {
            Same(expected.x, actual.x, message);
            Same(expected.y, actual.y, message);
            Same(expected.z, actual.z, message);
            Same(expected.w, actual.w, message);
        }

        public static void Near(float expected, float actual, float tolerance, string message = null)
        {
            if (!(Math.Abs((double)expected - actual) <= tolerance))
                Assert.Fail((message == null ? "" : message + ": ") + "expected " + expected.ToString("R", CultureInfo.InvariantCulture) +
                            " within " + tolerance.ToString("R", CultureInfo.InvariantCulture) + ", got " + actual.ToString("R", CultureInfo.InvariantCulture));
        }

        public static void Near(Vector3 expected, Vector3 actual, float tolerance, string message = null)
        {
            Near(expected.x, actual.x, tolerance, message);
            Near(expected.y, actual.y, tolerance, message);
            Near(expected.z, actual.z, tolerance, message);
        }

        public static void Near(Quaternion expected, Quaternion actual, float tolerance, string message = null)
        {
            Near(expected.x, actual.x, tolerance, message);
            Near(expected.y, actual.y, tolerance, message);
            Near(expected.z, actual.z, tolerance, message);
            Near(expected.w, actual.w, tolerance, message);
        }

        // Runs the action with the given culture as the thread's current culture.
        public static void InCulture(string name, Action action)
        {
            CultureInfo saved = Thread.CurrentThread.CurrentCulture;
            Thread.CurrentThread.CurrentCulture = name.Length == 0 ? CultureInfo.InvariantCulture : new CultureInfo(name);
            try
            {
                action();
            }
            finally
            {
                Thread.CurrentThread.CurrentCulture = saved;
            }
        }
    }
}

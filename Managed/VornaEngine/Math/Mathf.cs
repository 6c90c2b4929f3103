using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Float expressions are widened to double and rounded to float where a value is stored,
    // so every multi-step expression below is written out in double.
    public partial struct Mathf
    {
        public static float Sin(float f)
        {
            return (float)Math.Sin(f);
        }

        public static float Cos(float f)
        {
            return (float)Math.Cos(f);
        }

        public static float Tan(float f)
        {
            return (float)Math.Tan(f);
        }

        public static float Asin(float f)
        {
            return (float)Math.Asin(f);
        }

        public static float Acos(float f)
        {
            return (float)Math.Acos(f);
        }

        public static float Atan(float f)
        {
            return (float)Math.Atan(f);
        }

        public static float Atan2(float y, float x)
        {
            return (float)Math.Atan2(y, x);
        }

        public static float Sqrt(float f)
        {
            return (float)Math.Sqrt(f);
        }

        // Only values below 0 are negated: -0.0 and NaN come back as they are.
        public static float Abs(float f)
        {
            return f < 0 ? -f : f;
        }

        public static int Abs(int value)
        {
            return Math.Abs(value);
        }

        public static float Min(float a, float b)
        {
            return a < b ? a : b;
        }

        public static float Min(params float[] values)
        {
            int length = values.Length;
            if (length == 0)
                return 0;
            float result = values[0];
            for (int i = 1; i < length; i++)
            {
                if (values[i] < result)
                    result = values[i];
            }
            return result;
        }

        public static int Min(int a, int b)
        {
            return a < b ? a : b;
        }

        public static int Min(params int[] values)
        {
            int length = values.Length;
            if (length == 0)
                return 0;
            int result = values[0];
            for (int i = 1; i < length; i++)
            {
                if (values[i] < result)
                    result = values[i];
            }
            return result;
        }

        public static float Max(float a, float b)
        {
            return a > b ? a : b;
        }

        public static float Max(params float[] values)
        {
            int length = values.Length;
            if (length == 0)
                return 0;
            float result = values[0];
            for (int i = 1; i < length; i++)
            {
                if (result < values[i])
                    result = values[i];
            }
            return result;
        }

        public static int Max(int a, int b)
        {
            return a > b ? a : b;
        }

        public static int Max(params int[] values)
        {
            int length = values.Length;
            if (length == 0)
                return 0;
            int result = values[0];
            for (int i = 1; i < length; i++)
            {
                if (result < values[i])
                    result = values[i];
            }
            return result;
        }

        public static float Pow(float f, float p)
        {
            return (float)Math.Pow(f, p);
        }

        public static float Exp(float power)
        {
            return (float)Math.Exp(power);
        }

        public static float Log(float f, float p)
        {
            double result = Math.Log(f) / Math.Log(p);
            if (result == 0)
                result = 0;
            return (float)result;
        }

        public static float Log(float f)
        {
            return (float)Math.Log(f);
        }

        public static float Log10(float f)
        {
            return (float)Math.Log10(f);
        }

        public static float Ceil(float f)
        {
            return (float)Ceiling(f);
        }

        public static float Floor(float f)
        {
            return (float)Math.Floor(f);
        }

        public static float Round(float f)
        {
            return (float)Math.Round(f);
        }

        public static int CeilToInt(float f)
        {
            return (int)Ceiling(f);
        }

        public static int FloorToInt(float f)
        {
            return (int)Math.Floor(f);
        }

        public static int RoundToInt(float f)
        {
            return (int)Math.Round(f);
        }

        // The ceiling as floor plus one, so -0.5 gives +0 and NaN stays NaN.
        static double Ceiling(double a)
        {
            double result = Math.Floor(a);
            if (result != a)
                result = result + 1;
            return result;
        }

        public static float Sign(float f)
        {
            return f >= 0 ? 1f : -1f;
        }

        public static float Clamp(float value, float min, float max)
        {
            if (value < min)
                value = min;
            else if (value > max)
                value = max;
            return value;
        }

        public static int Clamp(int value, int min, int max)
        {
            if (value < min)
                value = min;
            else if (value > max)
                value = max;
            return value;
        }

        public static float Clamp01(float value)
        {
            if (value < 0)
                return 0;
            if (value > 1)
                return 1;
            return value;
        }

        public static float Lerp(float from, float to, float t)
        {
            return (float)(from + ((double)to - from) * Clamp01(t));
        }

        public static float LerpAngle(float a, float b, float t)
        {
            float delta = Repeat(b - a, 360f);
            if (delta > 180)
                delta = (float)(delta - 360.0);
            return (float)(a + (double)delta * Clamp01(t));
        }

        public static float MoveTowards(float current, float target, float maxDelta)
        {
            if (Abs(target - current) <= maxDelta)
                return target;
            return (float)(current + (double)Sign(target - current) * maxDelta);
        }

        public static float MoveTowardsAngle(float current, float target, float maxDelta)
        {
            target = current + DeltaAngle(current, target);
            return MoveTowards(current, target, maxDelta);
        }

        public static float HermiteLerp(float from, float to, float t)
        {
            t = Clamp01(t);
            t = (float)(-2.0 * t * t * t + 3.0 * t * t);
            return (float)((double)to * t + (double)from * (1.0 - t));
        }

        public static float ApplyGamma(float value, float absmax, float gamma)
        {
            bool negative = value < 0;
            float absval = Abs(value);
            if (absval > absmax)
                return negative ? -absval : absval;
            float result = (float)((double)Pow(absval / absmax, gamma) * absmax);
            return negative ? -result : result;
        }

        public static bool NearlyEqual(float a, float b)
        {
            // 1e-6 relative, with 8 times the smallest normal float (2^-123) as the absolute floor.
            return Abs(b - a) < Max(1E-06f * Max(Abs(a), Abs(b)), 9.403955E-38f);
        }

        public static float DampTowards(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        public static float DampTowards(float current, float target, ref float currentVelocity, float smoothTime)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        public static float DampTowards(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
        {
            smoothTime = Max(0.0001f, smoothTime);
            float omega = 2f / smoothTime;
            float x = omega * deltaTime;
            float exp = (float)(1.0 / (1.0 + x + (double)0.48f * x * x + (double)0.235f * x * x * x));
            float change = current - target;
            float requestedTarget = target;
            float maxChange = maxSpeed * smoothTime;
            change = Clamp(change, -maxChange, maxChange);
            target = current - change;
            float temp = (float)(((double)currentVelocity + (double)omega * change) * deltaTime);
            currentVelocity = (float)(((double)currentVelocity - (double)omega * temp) * exp);
            float output = (float)(target + ((double)change + temp) * exp);
            if (((double)requestedTarget - current > 0) == (output > requestedTarget))
            {
                output = requestedTarget;
                currentVelocity = (output - requestedTarget) / deltaTime;
            }
            return output;
        }

        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed)
        {
            return DampTowardsAngle(current, target, ref currentVelocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime)
        {
            return DampTowardsAngle(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
        {
            target = current + DeltaAngle(current, target);
            return DampTowards(current, target, ref currentVelocity, smoothTime, maxSpeed, deltaTime);
        }

        public static float Repeat(float t, float length)
        {
            return (float)(t - (double)Floor(t / length) * length);
        }

        public static float PingPong(float t, float length)
        {
            t = Repeat(t, length * 2f);
            return length - Abs(t - length);
        }

        public static float LerpFraction(float from, float to, float value)
        {
            if (from < to)
            {
                if (value < from)
                    return 0;
                if (value > to)
                    return 1;
                return (float)(((double)value - from) / ((double)to - from));
            }
            if (from > to)
            {
                if (value < to)
                    return 1;
                if (value > from)
                    return 0;
                return (float)(1.0 - ((double)value - to) / ((double)from - to));
            }
            return 0;
        }

        public static float DeltaAngle(float current, float target)
        {
            float delta = Repeat(target - current, 360f);
            if (delta > 180)
                delta = (float)(delta - 360.0);
            return delta;
        }

        public static bool IntersectLines(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, ref Vector2 result)
        {
            Vector2 b;
            float t, u;
            if (!Crossing(p1, p2, p3, p4, out b, out t, out u))
                return false;
            result = new Vector2((float)(p1.x + (double)t * b.x), (float)(p1.y + (double)t * b.y));
            return true;
        }

        // Bounds inclusive; a NaN parameter passes.
        public static bool IntersectSegments(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, ref Vector2 result)
        {
            Vector2 b;
            float t, u;
            if (!Crossing(p1, p2, p3, p4, out b, out t, out u))
                return false;
            if (t < 0 || t > 1)
                return false;
            if (u < 0 || u > 1)
                return false;
            result = new Vector2((float)(p1.x + (double)t * b.x), (float)(p1.y + (double)t * b.y));
            return true;
        }

        // The crossing is at p1 + t * b on the first line and at parameter u on the second; false for parallel lines.
        static bool Crossing(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, out Vector2 b, out float t, out float u)
        {
            b = p2 - p1;
            Vector2 d = p4 - p3;
            t = 0;
            u = 0;
            float denominator = (float)((double)b.x * d.y - (double)b.y * d.x);
            if (denominator == 0)
                return false;
            Vector2 c = p3 - p1;
            t = (float)(((double)c.x * d.y - (double)c.y * d.x) / denominator);
            u = (float)(((double)c.x * b.y - (double)c.y * b.x) / denominator);
            return true;
        }
    }
}

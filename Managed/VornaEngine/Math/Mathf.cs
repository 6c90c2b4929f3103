using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Float expressions are widened to double and rounded to float where a value is stored,
    // so every multi-step expression below is written out in double.
    /// <summary>Numbers: trigonometry, rounding, clamping, interpolation and smoothing. Multi-step expressions are worked in double and rounded to float where stored.</summary>
    public partial struct Mathf
    {
        /// <summary>The sine of an angle in radians.</summary>
        /// <param name="f">the angle</param>
        public static float Sin(float f)
        {
            return (float)Math.Sin(f);
        }

        /// <summary>The cosine of an angle in radians.</summary>
        /// <param name="f">the angle</param>
        public static float Cos(float f)
        {
            return (float)Math.Cos(f);
        }

        /// <summary>The tangent of an angle in radians.</summary>
        /// <param name="f">the angle</param>
        public static float Tan(float f)
        {
            return (float)Math.Tan(f);
        }

        /// <summary>The angle in radians whose sine is f.</summary>
        /// <param name="f">from -1 to 1</param>
        public static float Asin(float f)
        {
            return (float)Math.Asin(f);
        }

        /// <summary>The angle in radians whose cosine is f.</summary>
        /// <param name="f">from -1 to 1</param>
        public static float Acos(float f)
        {
            return (float)Math.Acos(f);
        }

        /// <summary>The angle in radians whose tangent is f.</summary>
        /// <param name="f">the tangent</param>
        public static float Atan(float f)
        {
            return (float)Math.Atan(f);
        }

        /// <summary>The angle in radians of the point (x, y) from the x axis.</summary>
        /// <param name="y">the point's y</param>
        /// <param name="x">the point's x</param>
        public static float Atan2(float y, float x)
        {
            return (float)Math.Atan2(y, x);
        }

        /// <summary>The square root.</summary>
        /// <param name="f">the number</param>
        public static float Sqrt(float f)
        {
            return (float)Math.Sqrt(f);
        }

        // Only values below 0 are negated: -0.0 and NaN come back as they are.
        /// <summary>The absolute value; only values below 0 are negated, so -0.0 and NaN come back as they are.</summary>
        /// <param name="f">the number</param>
        public static float Abs(float f)
        {
            return f < 0 ? -f : f;
        }

        /// <summary>The absolute value.</summary>
        /// <param name="value">the number</param>
        public static int Abs(int value)
        {
            return Math.Abs(value);
        }

        /// <summary>The smaller of two numbers.</summary>
        /// <param name="a">a number</param>
        /// <param name="b">another number</param>
        public static float Min(float a, float b)
        {
            return a < b ? a : b;
        }

        /// <summary>The smallest of the numbers; 0 for none.</summary>
        /// <param name="values">the numbers</param>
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

        /// <summary>The smaller of two numbers.</summary>
        /// <param name="a">a number</param>
        /// <param name="b">another number</param>
        public static int Min(int a, int b)
        {
            return a < b ? a : b;
        }

        /// <summary>The smallest of the numbers; 0 for none.</summary>
        /// <param name="values">the numbers</param>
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

        /// <summary>The larger of two numbers.</summary>
        /// <param name="a">a number</param>
        /// <param name="b">another number</param>
        public static float Max(float a, float b)
        {
            return a > b ? a : b;
        }

        /// <summary>The largest of the numbers; 0 for none.</summary>
        /// <param name="values">the numbers</param>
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

        /// <summary>The larger of two numbers.</summary>
        /// <param name="a">a number</param>
        /// <param name="b">another number</param>
        public static int Max(int a, int b)
        {
            return a > b ? a : b;
        }

        /// <summary>The largest of the numbers; 0 for none.</summary>
        /// <param name="values">the numbers</param>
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

        /// <summary>f to the power p.</summary>
        /// <param name="f">the base</param>
        /// <param name="p">the power</param>
        public static float Pow(float f, float p)
        {
            return (float)Math.Pow(f, p);
        }

        /// <summary>e to the power.</summary>
        /// <param name="power">the power</param>
        public static float Exp(float power)
        {
            return (float)Math.Exp(power);
        }

        /// <summary>The logarithm of f in base p.</summary>
        /// <param name="f">the number</param>
        /// <param name="p">the base</param>
        public static float Log(float f, float p)
        {
            double result = Math.Log(f) / Math.Log(p);
            if (result == 0)
                result = 0;
            return (float)result;
        }

        /// <summary>The natural logarithm.</summary>
        /// <param name="f">the number</param>
        public static float Log(float f)
        {
            return (float)Math.Log(f);
        }

        /// <summary>The logarithm in base 10.</summary>
        /// <param name="f">the number</param>
        public static float Log10(float f)
        {
            return (float)Math.Log10(f);
        }

        /// <summary>The smallest whole number not below f.</summary>
        /// <param name="f">the number</param>
        public static float Ceil(float f)
        {
            return (float)Ceiling(f);
        }

        /// <summary>The largest whole number not above f.</summary>
        /// <param name="f">the number</param>
        public static float Floor(float f)
        {
            return (float)Math.Floor(f);
        }

        /// <summary>The nearest whole number; halves go to the even one.</summary>
        /// <param name="f">the number</param>
        public static float Round(float f)
        {
            return (float)Math.Round(f);
        }

        /// <summary>The smallest whole number not below f, as an int.</summary>
        /// <param name="f">the number</param>
        public static int CeilToInt(float f)
        {
            return (int)Ceiling(f);
        }

        /// <summary>The largest whole number not above f, as an int.</summary>
        /// <param name="f">the number</param>
        public static int FloorToInt(float f)
        {
            return (int)Math.Floor(f);
        }

        /// <summary>The nearest whole number as an int; halves go to the even one.</summary>
        /// <param name="f">the number</param>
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

        /// <summary>1 for 0 and above, -1 below.</summary>
        /// <param name="f">the number</param>
        public static float Sign(float f)
        {
            return f >= 0 ? 1f : -1f;
        }

        /// <summary>The value held between min and max.</summary>
        /// <param name="value">the value</param>
        /// <param name="min">the lowest result</param>
        /// <param name="max">the highest result</param>
        public static float Clamp(float value, float min, float max)
        {
            if (value < min)
                value = min;
            else if (value > max)
                value = max;
            return value;
        }

        /// <summary>The value held between min and max.</summary>
        /// <param name="value">the value</param>
        /// <param name="min">the lowest result</param>
        /// <param name="max">the highest result</param>
        public static int Clamp(int value, int min, int max)
        {
            if (value < min)
                value = min;
            else if (value > max)
                value = max;
            return value;
        }

        /// <summary>The value held between 0 and 1.</summary>
        /// <param name="value">the value</param>
        public static float Clamp01(float value)
        {
            if (value < 0)
                return 0;
            if (value > 1)
                return 1;
            return value;
        }

        /// <summary>The number between two, t clamped to 0 to 1.</summary>
        /// <param name="from">the number at 0</param>
        /// <param name="to">the number at 1</param>
        /// <param name="t">the position between them</param>
        public static float Lerp(float from, float to, float t)
        {
            return (float)(from + ((double)to - from) * Clamp01(t));
        }

        /// <summary>The angle between two in degrees, the short way round, t clamped to 0 to 1.</summary>
        /// <param name="a">the angle at 0</param>
        /// <param name="b">the angle at 1</param>
        /// <param name="t">the position between them</param>
        public static float LerpAngle(float a, float b, float t)
        {
            float delta = Repeat(b - a, 360f);
            if (delta > 180)
                delta = (float)(delta - 360.0);
            return (float)(a + (double)delta * Clamp01(t));
        }

        /// <summary>current moved towards target by at most maxDelta.</summary>
        /// <param name="current">the start</param>
        /// <param name="target">the goal</param>
        /// <param name="maxDelta">the largest step</param>
        public static float MoveTowards(float current, float target, float maxDelta)
        {
            if (Abs(target - current) <= maxDelta)
                return target;
            return (float)(current + (double)Sign(target - current) * maxDelta);
        }

        /// <summary>An angle in degrees moved towards another the short way by at most maxDelta.</summary>
        /// <param name="current">the start</param>
        /// <param name="target">the goal</param>
        /// <param name="maxDelta">the largest step</param>
        public static float MoveTowardsAngle(float current, float target, float maxDelta)
        {
            target = current + DeltaAngle(current, target);
            return MoveTowards(current, target, maxDelta);
        }

        /// <summary>The number between two, eased in and out (3t² - 2t³), t clamped to 0 to 1.</summary>
        /// <param name="from">the number at 0</param>
        /// <param name="to">the number at 1</param>
        /// <param name="t">the position between them</param>
        public static float HermiteLerp(float from, float to, float t)
        {
            t = Clamp01(t);
            t = (float)(-2.0 * t * t * t + 3.0 * t * t);
            return (float)((double)to * t + (double)from * (1.0 - t));
        }

        /// <summary>The value's magnitude raised to a gamma within absmax, keeping its sign; values beyond absmax come back unchanged.</summary>
        /// <param name="value">the value</param>
        /// <param name="absmax">the magnitude mapped to itself</param>
        /// <param name="gamma">the power</param>
        public static float ApplyGamma(float value, float absmax, float gamma)
        {
            bool negative = value < 0;
            float absval = Abs(value);
            if (absval > absmax)
                return negative ? -absval : absval;
            float result = (float)((double)Pow(absval / absmax, gamma) * absmax);
            return negative ? -result : result;
        }

        /// <summary>Whether two numbers are equal within a millionth of the larger, or a tiny absolute amount near 0.</summary>
        /// <param name="a">a number</param>
        /// <param name="b">another number</param>
        public static bool NearlyEqual(float a, float b)
        {
            // 1e-6 relative, with 8 times the smallest normal float (2^-123) as the absolute floor.
            return Abs(b - a) < Max(1E-06f * Max(Abs(a), Abs(b)), 9.403955E-38f);
        }

        /// <summary>Moves a number towards a target like a critically damped spring, over Time.deltaTime.</summary>
        /// <param name="current">the number</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds</param>
        /// <param name="maxSpeed">the largest speed</param>
        public static float DampTowards(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        /// <summary>Moves a number towards a target like a critically damped spring, over Time.deltaTime, at any speed.</summary>
        /// <param name="current">the number</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds</param>
        public static float DampTowards(float current, float target, ref float currentVelocity, float smoothTime)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        /// <summary>Moves a number towards a target like a critically damped spring; it never passes the target.</summary>
        /// <param name="current">the number</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds, at least 0.0001</param>
        /// <param name="maxSpeed">the largest speed</param>
        /// <param name="deltaTime">the time step</param>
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

        /// <summary>Moves an angle in degrees towards another the short way, like a damped spring, over Time.deltaTime.</summary>
        /// <param name="current">the angle</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds</param>
        /// <param name="maxSpeed">the largest speed</param>
        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed)
        {
            return DampTowardsAngle(current, target, ref currentVelocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        /// <summary>Moves an angle in degrees towards another the short way, like a damped spring, at any speed.</summary>
        /// <param name="current">the angle</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds</param>
        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime)
        {
            return DampTowardsAngle(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        /// <summary>Moves an angle in degrees towards another the short way, like a damped spring.</summary>
        /// <param name="current">the angle</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds</param>
        /// <param name="maxSpeed">the largest speed</param>
        /// <param name="deltaTime">the time step</param>
        public static float DampTowardsAngle(float current, float target, ref float currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
        {
            target = current + DeltaAngle(current, target);
            return DampTowards(current, target, ref currentVelocity, smoothTime, maxSpeed, deltaTime);
        }

        /// <summary>t wrapped into 0 up to length.</summary>
        /// <param name="t">the value</param>
        /// <param name="length">the period</param>
        public static float Repeat(float t, float length)
        {
            return (float)(t - (double)Floor(t / length) * length);
        }

        /// <summary>t bounced between 0 and length.</summary>
        /// <param name="t">the value</param>
        /// <param name="length">the turning point</param>
        public static float PingPong(float t, float length)
        {
            t = Repeat(t, length * 2f);
            return length - Abs(t - length);
        }

        /// <summary>Where value lies between from and to, as 0 to 1, clamped; 0 when the two are equal.</summary>
        /// <param name="from">the number for 0</param>
        /// <param name="to">the number for 1</param>
        /// <param name="value">the number placed</param>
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

        /// <summary>The shortest difference between two angles in degrees, from -180 to 180.</summary>
        /// <param name="current">the start</param>
        /// <param name="target">the goal</param>
        public static float DeltaAngle(float current, float target)
        {
            float delta = Repeat(target - current, 360f);
            if (delta > 180)
                delta = (float)(delta - 360.0);
            return delta;
        }

        /// <summary>Where two lines cross; false when they are parallel.</summary>
        /// <param name="p1">a point of the first line</param>
        /// <param name="p2">another point of it</param>
        /// <param name="p3">a point of the second line</param>
        /// <param name="p4">another point of it</param>
        /// <param name="result">the crossing</param>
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
        /// <summary>Where two segments cross, their ends included; false when they do not (a NaN parameter passes).</summary>
        /// <param name="p1">the first segment's start</param>
        /// <param name="p2">its end</param>
        /// <param name="p3">the second segment's start</param>
        /// <param name="p4">its end</param>
        /// <param name="result">the crossing</param>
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

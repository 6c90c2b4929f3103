using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A 3D vector or point.</summary>
    public partial struct Vector3
    {
        /// <summary>The x part.</summary>
        public float x;
        /// <summary>The y part.</summary>
        public float y;
        /// <summary>The z part.</summary>
        public float z;

        /// <summary>A vector of the given parts.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        /// <param name="z">z</param>
        public Vector3(float x, float y, float z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        /// <summary>A vector of the given x and y, z 0.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        public Vector3(float x, float y)
        {
            this.x = x;
            this.y = y;
            z = 0f;
        }

        /// <summary>x, y or z by index 0 to 2; another index throws IndexOutOfRangeException.</summary>
        /// <param name="index">from 0 to 2</param>
        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0:
                        return x;
                    case 1:
                        return y;
                    case 2:
                        return z;
                    default:
                        throw new IndexOutOfRangeException("Invalid index!");
                }
            }
            set
            {
                switch (index)
                {
                    case 0:
                        x = value;
                        break;
                    case 1:
                        y = value;
                        break;
                    case 2:
                        z = value;
                        break;
                    default:
                        throw new IndexOutOfRangeException("Invalid index!");
                }
            }
        }

        /// <summary>Sets the parts.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        /// <param name="z">z</param>
        public void Set(float x, float y, float z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        /// <summary>Multiplies the parts by another's.</summary>
        /// <param name="scale">the factors</param>
        public void Scale(Vector3 scale)
        {
            x = x * scale.x;
            y = y * scale.y;
            z = z * scale.z;
        }

        /// <summary>Makes the vector length 1, or zero when it is too short.</summary>
        public void Normalize()
        {
            this = Normalize(this);
        }

        /// <summary>(0, 0, 0).</summary>
        public static Vector3 zero
        {
            get { return new Vector3(0f, 0f, 0f); }
        }

        /// <summary>(1, 1, 1).</summary>
        public static Vector3 one
        {
            get { return new Vector3(1f, 1f, 1f); }
        }

        /// <summary>(0, 0, 1).</summary>
        public static Vector3 forward
        {
            get { return new Vector3(0f, 0f, 1f); }
        }

        /// <summary>(0, 0, -1).</summary>
        public static Vector3 back
        {
            get { return new Vector3(0f, 0f, -1f); }
        }

        /// <summary>(0, 1, 0).</summary>
        public static Vector3 up
        {
            get { return new Vector3(0f, 1f, 0f); }
        }

        /// <summary>(0, -1, 0).</summary>
        public static Vector3 down
        {
            get { return new Vector3(0f, -1f, 0f); }
        }

        /// <summary>(-1, 0, 0).</summary>
        public static Vector3 left
        {
            get { return new Vector3(-1f, 0f, 0f); }
        }

        /// <summary>(1, 0, 0).</summary>
        public static Vector3 right
        {
            get { return new Vector3(1f, 0f, 0f); }
        }

        /// <summary>(0, 0, 1), the same as forward.</summary>
        public static Vector3 front
        {
            get { return new Vector3(0f, 0f, 1f); }
        }

        /// <summary>The sum.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector3 operator +(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
        }

        /// <summary>The difference.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector3 operator -(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
        }

        /// <summary>The vector reversed.</summary>
        /// <param name="a">the vector</param>
        public static Vector3 operator -(Vector3 a)
        {
            return new Vector3(-a.x, -a.y, -a.z);
        }

        /// <summary>The vector times a number.</summary>
        /// <param name="a">the vector</param>
        /// <param name="d">the number</param>
        public static Vector3 operator *(Vector3 a, float d)
        {
            return new Vector3(a.x * d, a.y * d, a.z * d);
        }

        /// <summary>The vector times a number.</summary>
        /// <param name="d">the number</param>
        /// <param name="a">the vector</param>
        public static Vector3 operator *(float d, Vector3 a)
        {
            return new Vector3(a.x * d, a.y * d, a.z * d);
        }

        /// <summary>The vector divided by a number.</summary>
        /// <param name="a">the vector</param>
        /// <param name="d">the number</param>
        public static Vector3 operator /(Vector3 a, float d)
        {
            return new Vector3(a.x / d, a.y / d, a.z / d);
        }

        /// <summary>Whether the vectors are nearly equal.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static bool operator ==(Vector3 lhs, Vector3 rhs)
        {
            return SqrMagnitude(lhs - rhs) < 9.99999944E-11f;
        }

        /// <summary>Whether the vectors differ.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static bool operator !=(Vector3 lhs, Vector3 rhs)
        {
            return SqrMagnitude(lhs - rhs) >= 9.99999944E-11f;
        }

        /// <summary>The dot product.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static float Dot(Vector3 lhs, Vector3 rhs)
        {
            return (float)((double)lhs.x * rhs.x + (double)lhs.y * rhs.y + (double)lhs.z * rhs.z);
        }

        /// <summary>The cross product.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static Vector3 Cross(Vector3 lhs, Vector3 rhs)
        {
            return new Vector3(
                (float)((double)lhs.y * rhs.z - (double)lhs.z * rhs.y),
                (float)((double)lhs.z * rhs.x - (double)lhs.x * rhs.z),
                (float)((double)lhs.x * rhs.y - (double)lhs.y * rhs.x));
        }

        /// <summary>The parts multiplied.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector3 Scale(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
        }

        /// <summary>The length of a vector.</summary>
        /// <param name="a">the vector</param>
        public static float Magnitude(Vector3 a)
        {
            return Mathf.Sqrt((float)((double)a.x * a.x + (double)a.y * a.y + (double)a.z * a.z));
        }

        /// <summary>The length.</summary>
        public float magnitude
        {
            get { return Mathf.Sqrt((float)((double)x * x + (double)y * y + (double)z * z)); }
        }

        /// <summary>The squared length of a vector.</summary>
        /// <param name="a">the vector</param>
        public static float SqrMagnitude(Vector3 a)
        {
            return (float)((double)a.x * a.x + (double)a.y * a.y + (double)a.z * a.z);
        }

        /// <summary>The squared length.</summary>
        public float sqrMagnitude
        {
            get { return (float)((double)x * x + (double)y * y + (double)z * z); }
        }

        /// <summary>The distance between two points.</summary>
        /// <param name="a">a point</param>
        /// <param name="b">another</param>
        public static float Distance(Vector3 a, Vector3 b)
        {
            Vector3 d = a - b;
            return Mathf.Sqrt((float)((double)d.x * d.x + (double)d.y * d.y + (double)d.z * d.z));
        }

        /// <summary>The smaller parts of each.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static Vector3 Min(Vector3 lhs, Vector3 rhs)
        {
            return new Vector3(Mathf.Min(lhs.x, rhs.x), Mathf.Min(lhs.y, rhs.y), Mathf.Min(lhs.z, rhs.z));
        }

        /// <summary>The larger parts of each.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static Vector3 Max(Vector3 lhs, Vector3 rhs)
        {
            return new Vector3(Mathf.Max(lhs.x, rhs.x), Mathf.Max(lhs.y, rhs.y), Mathf.Max(lhs.z, rhs.z));
        }

        /// <summary>The angle between two vectors, in degrees.</summary>
        /// <param name="from">a vector</param>
        /// <param name="to">another</param>
        public static float Angle(Vector3 from, Vector3 to)
        {
            float cosine = Dot(from.normalized, to.normalized);
            cosine = Mathf.Clamp(cosine, -1f, 1f);
            return (float)((double)Mathf.Acos(cosine) * 57.29578f);
        }

        /// <summary>The angle between two vectors, in radians.</summary>
        /// <param name="from">a vector</param>
        /// <param name="to">another</param>
        public static float AngleRadians(Vector3 from, Vector3 to)
        {
            return Mathf.Acos(Mathf.Clamp(Dot(from.normalized, to.normalized), -1f, 1f));
        }

        /// <summary>A vector at length 1, or zero when it is too short.</summary>
        /// <param name="value">the vector</param>
        public static Vector3 Normalize(Vector3 value)
        {
            float length = Magnitude(value);
            if (length > 1E-05f)
                return value / length;
            return zero;
        }

        /// <summary>The vector at length 1, or zero when it is too short.</summary>
        public Vector3 normalized
        {
            get { return Normalize(this); }
        }

        /// <summary>A vector projected onto another; zero when the other is too short.</summary>
        /// <param name="vector">the vector</param>
        /// <param name="onNormal">the direction projected on</param>
        public static Vector3 Project(Vector3 vector, Vector3 onNormal)
        {
            float sqrLength = Dot(onNormal, onNormal);
            if (sqrLength < 1.17549435E-38f)
                return zero;
            return (onNormal * Dot(vector, onNormal)) / sqrLength;
        }

        /// <summary>The part of a vector across a direction: the vector less its projection.</summary>
        /// <param name="direction">the direction</param>
        /// <param name="vector">the vector</param>
        public static Vector3 Reject(Vector3 direction, Vector3 vector)
        {
            return vector - Project(vector, direction);
        }

        /// <summary>A direction reflected off a surface.</summary>
        /// <param name="inDirection">the direction</param>
        /// <param name="inNormal">the surface's normal</param>
        public static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal)
        {
            return (-2f * Dot(inNormal, inDirection)) * inNormal + inDirection;
        }

        /// <summary>The vector shortened to maxLength if it is longer.</summary>
        /// <param name="vector">the vector</param>
        /// <param name="maxLength">the largest length</param>
        public static Vector3 ClampLength(Vector3 vector, float maxLength)
        {
            if ((double)maxLength * maxLength < vector.sqrMagnitude)
                return vector.normalized * maxLength;
            return vector;
        }

        /// <summary>The vector between two, t clamped to 0 to 1.</summary>
        /// <param name="a">the vector at 0</param>
        /// <param name="b">the vector at 1</param>
        /// <param name="t">the position between them</param>
        public static Vector3 Lerp(Vector3 a, Vector3 b, float t)
        {
            t = Mathf.Clamp01(t);
            return new Vector3(
                (float)(a.x + ((double)b.x - a.x) * t),
                (float)(a.y + ((double)b.y - a.y) * t),
                (float)(a.z + ((double)b.z - a.z) * t));
        }

        /// <summary>current moved towards target by at most maxDistanceDelta.</summary>
        /// <param name="current">the start</param>
        /// <param name="target">the goal</param>
        /// <param name="maxDistanceDelta">the largest step</param>
        public static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
        {
            Vector3 toTarget = target - current;
            float length = toTarget.magnitude;
            if (maxDistanceDelta >= length || length == 0)
                return target;
            return current + (toTarget / length) * maxDistanceDelta;
        }

        /// <summary>Moves a vector towards a target like a critically damped spring, over Time.deltaTime.</summary>
        /// <param name="current">the vector</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds</param>
        /// <param name="maxSpeed">the largest speed</param>
        public static Vector3 DampTowards(Vector3 current, Vector3 target, ref Vector3 currentVelocity, float smoothTime, float maxSpeed)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        /// <summary>Moves a vector towards a target like a critically damped spring, over Time.deltaTime, at any speed.</summary>
        /// <param name="current">the vector</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds</param>
        public static Vector3 DampTowards(Vector3 current, Vector3 target, ref Vector3 currentVelocity, float smoothTime)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

        /// <summary>Moves a vector towards a target like a critically damped spring.</summary>
        /// <param name="current">the vector</param>
        /// <param name="target">the goal</param>
        /// <param name="currentVelocity">the speed, kept between calls</param>
        /// <param name="smoothTime">about the time to reach the goal, in seconds</param>
        /// <param name="maxSpeed">the largest speed</param>
        /// <param name="deltaTime">the time step</param>
        public static Vector3 DampTowards(Vector3 current, Vector3 target, ref Vector3 currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
        {
            smoothTime = Mathf.Max(0.0001f, smoothTime);
            float omega = 2f / smoothTime;
            float x = omega * deltaTime;
            float exp = (float)(1.0 / (1.0 + x + (double)0.48f * x * x + (double)0.235f * x * x * x));
            Vector3 change = current - target;
            Vector3 requestedTarget = target;
            float maxChange = maxSpeed * smoothTime;
            change = ClampLength(change, maxChange);
            target = current - change;
            Vector3 temp = (currentVelocity + omega * change) * deltaTime;
            currentVelocity = (currentVelocity - omega * temp) * exp;
            Vector3 output = target + (change + temp) * exp;
            if (Dot(requestedTarget - current, output - requestedTarget) > 0)
            {
                output = requestedTarget;
                currentVelocity = (output - requestedTarget) / deltaTime;
            }
            return output;
        }

        /// <summary>The direction between two by turning, the length between theirs, t clamped to 0 to 1.</summary>
        /// <param name="a">the vector at 0</param>
        /// <param name="b">the vector at 1</param>
        /// <param name="t">the position between them</param>
        public static Vector3 Slerp(Vector3 a, Vector3 b, float t)
        {
            Vector3 result;
            INTERNAL_CALL_Slerp(ref a, ref b, t, out result);
            return result;
        }

        /// <summary>current turned towards target and its length moved towards target's.</summary>
        /// <param name="current">the start</param>
        /// <param name="target">the goal</param>
        /// <param name="maxRadiansDelta">the largest turn, in radians</param>
        /// <param name="maxMagnitudeDelta">the largest change of length</param>
        public static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta)
        {
            Vector3 result;
            INTERNAL_CALL_RotateTowards(ref current, ref target, maxRadiansDelta, maxMagnitudeDelta, out result);
            return result;
        }

        /// <summary>Normalizes normal and makes tangent normalized and at right angles to it.</summary>
        /// <param name="normal">the first direction</param>
        /// <param name="tangent">the second</param>
        public static void OrthoNormalize(ref Vector3 normal, ref Vector3 tangent)
        {
            Internal_OrthoNormalize2(ref normal, ref tangent);
        }

        /// <summary>Normalizes the three and makes them at right angles, in order.</summary>
        /// <param name="normal">the first direction</param>
        /// <param name="tangent">the second</param>
        /// <param name="binormal">the third</param>
        public static void OrthoNormalize(ref Vector3 normal, ref Vector3 tangent, ref Vector3 binormal)
        {
            Internal_OrthoNormalize3(ref normal, ref tangent, ref binormal);
        }

        static void Internal_OrthoNormalize2(ref Vector3 normal, ref Vector3 tangent)
        {
            INTERNAL_CALL_Internal_OrthoNormalize2(ref normal, ref tangent);
        }

        static void Internal_OrthoNormalize3(ref Vector3 normal, ref Vector3 tangent, ref Vector3 binormal)
        {
            INTERNAL_CALL_Internal_OrthoNormalize3(ref normal, ref tangent, ref binormal);
        }

        /// <summary>The hash of the parts.</summary>
        public override int GetHashCode()
        {
            return BitConverter.SingleToInt32Bits(x) ^ (BitConverter.SingleToInt32Bits(y) << 2) ^ (BitConverter.SingleToInt32Bits(z) >> 2);
        }

        /// <summary>Whether the object is a Vector3 of the same parts.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is Vector3))
                return false;
            Vector3 v = (Vector3)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z);
        }

        /// <summary>The parts as text, one decimal each.</summary>
        public override string ToString()
        {
            return String.Format("({0:F1}, {1:F1}, {2:F1})", x, y, z);
        }

        /// <summary>The parts as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("({0}, {1}, {2})", x.ToString(format), y.ToString(format), z.ToString(format));
        }
    }
}

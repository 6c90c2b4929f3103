using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial struct Vector3
    {
        public float x;
        public float y;
        public float z;

        public Vector3(float x, float y, float z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        public Vector3(float x, float y)
        {
            this.x = x;
            this.y = y;
            z = 0f;
        }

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

        public void Set(float x, float y, float z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        public void Scale(Vector3 scale)
        {
            x = x * scale.x;
            y = y * scale.y;
            z = z * scale.z;
        }

        public void Normalize()
        {
            this = Normalize(this);
        }

        public static Vector3 zero
        {
            get { return new Vector3(0f, 0f, 0f); }
        }

        public static Vector3 one
        {
            get { return new Vector3(1f, 1f, 1f); }
        }

        public static Vector3 forward
        {
            get { return new Vector3(0f, 0f, 1f); }
        }

        public static Vector3 back
        {
            get { return new Vector3(0f, 0f, -1f); }
        }

        public static Vector3 up
        {
            get { return new Vector3(0f, 1f, 0f); }
        }

        public static Vector3 down
        {
            get { return new Vector3(0f, -1f, 0f); }
        }

        public static Vector3 left
        {
            get { return new Vector3(-1f, 0f, 0f); }
        }

        public static Vector3 right
        {
            get { return new Vector3(1f, 0f, 0f); }
        }

        public static Vector3 front
        {
            get { return new Vector3(0f, 0f, 1f); }
        }

        public static Vector3 operator +(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
        }

        public static Vector3 operator -(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
        }

        public static Vector3 operator -(Vector3 a)
        {
            return new Vector3(-a.x, -a.y, -a.z);
        }

        public static Vector3 operator *(Vector3 a, float d)
        {
            return new Vector3(a.x * d, a.y * d, a.z * d);
        }

        public static Vector3 operator *(float d, Vector3 a)
        {
            return new Vector3(a.x * d, a.y * d, a.z * d);
        }

        public static Vector3 operator /(Vector3 a, float d)
        {
            return new Vector3(a.x / d, a.y / d, a.z / d);
        }

        public static bool operator ==(Vector3 lhs, Vector3 rhs)
        {
            return SqrMagnitude(lhs - rhs) < 9.99999944E-11f;
        }

        public static bool operator !=(Vector3 lhs, Vector3 rhs)
        {
            return SqrMagnitude(lhs - rhs) >= 9.99999944E-11f;
        }

        public static float Dot(Vector3 lhs, Vector3 rhs)
        {
            return (float)((double)lhs.x * rhs.x + (double)lhs.y * rhs.y + (double)lhs.z * rhs.z);
        }

        public static Vector3 Cross(Vector3 lhs, Vector3 rhs)
        {
            return new Vector3(
                (float)((double)lhs.y * rhs.z - (double)lhs.z * rhs.y),
                (float)((double)lhs.z * rhs.x - (double)lhs.x * rhs.z),
                (float)((double)lhs.x * rhs.y - (double)lhs.y * rhs.x));
        }

        public static Vector3 Scale(Vector3 a, Vector3 b)
        {
            return new Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
        }

        public static float Magnitude(Vector3 a)
        {
            return Mathf.Sqrt((float)((double)a.x * a.x + (double)a.y * a.y + (double)a.z * a.z));
        }

        public float magnitude
        {
            get { return Mathf.Sqrt((float)((double)x * x + (double)y * y + (double)z * z)); }
        }

        public static float SqrMagnitude(Vector3 a)
        {
            return (float)((double)a.x * a.x + (double)a.y * a.y + (double)a.z * a.z);
        }

        public float sqrMagnitude
        {
            get { return (float)((double)x * x + (double)y * y + (double)z * z); }
        }

        public static float Distance(Vector3 a, Vector3 b)
        {
            Vector3 d = a - b;
            return Mathf.Sqrt((float)((double)d.x * d.x + (double)d.y * d.y + (double)d.z * d.z));
        }

        public static Vector3 Min(Vector3 lhs, Vector3 rhs)
        {
            return new Vector3(Mathf.Min(lhs.x, rhs.x), Mathf.Min(lhs.y, rhs.y), Mathf.Min(lhs.z, rhs.z));
        }

        public static Vector3 Max(Vector3 lhs, Vector3 rhs)
        {
            return new Vector3(Mathf.Max(lhs.x, rhs.x), Mathf.Max(lhs.y, rhs.y), Mathf.Max(lhs.z, rhs.z));
        }

        public static float Angle(Vector3 from, Vector3 to)
        {
            float cosine = Dot(from.normalized, to.normalized);
            cosine = Mathf.Clamp(cosine, -1f, 1f);
            return (float)((double)Mathf.Acos(cosine) * 57.29578f);
        }

        public static float AngleRadians(Vector3 from, Vector3 to)
        {
            return Mathf.Acos(Mathf.Clamp(Dot(from.normalized, to.normalized), -1f, 1f));
        }

        public static Vector3 Normalize(Vector3 value)
        {
            float length = Magnitude(value);
            if (length > 1E-05f)
                return value / length;
            return zero;
        }

        public Vector3 normalized
        {
            get { return Normalize(this); }
        }

        public static Vector3 Project(Vector3 vector, Vector3 onNormal)
        {
            float sqrLength = Dot(onNormal, onNormal);
            if (sqrLength < 1.17549435E-38f)
                return zero;
            return (onNormal * Dot(vector, onNormal)) / sqrLength;
        }

        public static Vector3 Reject(Vector3 direction, Vector3 vector)
        {
            return vector - Project(vector, direction);
        }

        public static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal)
        {
            return (-2f * Dot(inNormal, inDirection)) * inNormal + inDirection;
        }

        public static Vector3 ClampLength(Vector3 vector, float maxLength)
        {
            if ((double)maxLength * maxLength < vector.sqrMagnitude)
                return vector.normalized * maxLength;
            return vector;
        }

        public static Vector3 Lerp(Vector3 a, Vector3 b, float t)
        {
            t = Mathf.Clamp01(t);
            return new Vector3(
                (float)(a.x + ((double)b.x - a.x) * t),
                (float)(a.y + ((double)b.y - a.y) * t),
                (float)(a.z + ((double)b.z - a.z) * t));
        }

        public static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
        {
            Vector3 toTarget = target - current;
            float length = toTarget.magnitude;
            if (maxDistanceDelta >= length || length == 0)
                return target;
            return current + (toTarget / length) * maxDistanceDelta;
        }

        public static Vector3 DampTowards(Vector3 current, Vector3 target, ref Vector3 currentVelocity, float smoothTime, float maxSpeed)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, maxSpeed, Time.deltaTime);
        }

        public static Vector3 DampTowards(Vector3 current, Vector3 target, ref Vector3 currentVelocity, float smoothTime)
        {
            return DampTowards(current, target, ref currentVelocity, smoothTime, float.PositiveInfinity, Time.deltaTime);
        }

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

        public static Vector3 Slerp(Vector3 a, Vector3 b, float t)
        {
            Vector3 result;
            INTERNAL_CALL_Slerp(ref a, ref b, t, out result);
            return result;
        }

        public static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta)
        {
            Vector3 result;
            INTERNAL_CALL_RotateTowards(ref current, ref target, maxRadiansDelta, maxMagnitudeDelta, out result);
            return result;
        }

        public static void OrthoNormalize(ref Vector3 normal, ref Vector3 tangent)
        {
            Internal_OrthoNormalize2(ref normal, ref tangent);
        }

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

        public override int GetHashCode()
        {
            return BitConverter.SingleToInt32Bits(x) ^ (BitConverter.SingleToInt32Bits(y) << 2) ^ (BitConverter.SingleToInt32Bits(z) >> 2);
        }

        public override bool Equals(object other)
        {
            if (!(other is Vector3))
                return false;
            Vector3 v = (Vector3)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z);
        }

        public override string ToString()
        {
            return String.Format("({0:F1}, {1:F1}, {2:F1})", x, y, z);
        }

        public string ToString(string format)
        {
            return String.Format("({0}, {1}, {2})", x.ToString(format), y.ToString(format), z.ToString(format));
        }
    }
}

using System;

namespace VornaEngine
{
    /// <summary>A 2D vector or point.</summary>
    public struct Vector2
    {
        /// <summary>The x part.</summary>
        public float x;
        /// <summary>The y part.</summary>
        public float y;

        /// <summary>A vector of the given parts.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        public Vector2(float x, float y)
        {
            this.x = x;
            this.y = y;
        }

        /// <summary>x or y by index 0 or 1; another index throws IndexOutOfRangeException.</summary>
        /// <param name="index">0 or 1</param>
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
                    default:
                        throw new IndexOutOfRangeException("Invalid Vector2 index!");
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
                    default:
                        throw new IndexOutOfRangeException("Invalid Vector2 index!");
                }
            }
        }

        /// <summary>Sets the parts.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        public void Set(float x, float y)
        {
            this.x = x;
            this.y = y;
        }

        /// <summary>Multiplies the parts by another's.</summary>
        /// <param name="scale">the factors</param>
        public void Scale(Vector2 scale)
        {
            x = x * scale.x;
            y = y * scale.y;
        }

        /// <summary>Makes the vector length 1, or zero when it is too short.</summary>
        public void Normalize()
        {
            float length = magnitude;
            if (length > 1E-05f)
                this = this / length;
            else
                this = zero;
        }

        /// <summary>(0, 0).</summary>
        public static Vector2 zero
        {
            get { return new Vector2(0f, 0f); }
        }

        /// <summary>(1, 1).</summary>
        public static Vector2 one
        {
            get { return new Vector2(1f, 1f); }
        }

        /// <summary>(0, 1).</summary>
        public static Vector2 up
        {
            get { return new Vector2(0f, 1f); }
        }

        /// <summary>(1, 0).</summary>
        public static Vector2 right
        {
            get { return new Vector2(1f, 0f); }
        }

        /// <summary>The sum.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector2 operator +(Vector2 a, Vector2 b)
        {
            return new Vector2(a.x + b.x, a.y + b.y);
        }

        /// <summary>The difference.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector2 operator -(Vector2 a, Vector2 b)
        {
            return new Vector2(a.x - b.x, a.y - b.y);
        }

        /// <summary>The vector reversed.</summary>
        /// <param name="a">the vector</param>
        public static Vector2 operator -(Vector2 a)
        {
            return new Vector2(-a.x, -a.y);
        }

        /// <summary>The vector times a number.</summary>
        /// <param name="a">the vector</param>
        /// <param name="d">the number</param>
        public static Vector2 operator *(Vector2 a, float d)
        {
            return new Vector2(a.x * d, a.y * d);
        }

        /// <summary>The vector times a number.</summary>
        /// <param name="d">the number</param>
        /// <param name="a">the vector</param>
        public static Vector2 operator *(float d, Vector2 a)
        {
            return new Vector2(a.x * d, a.y * d);
        }

        /// <summary>The vector divided by a number.</summary>
        /// <param name="a">the vector</param>
        /// <param name="d">the number</param>
        public static Vector2 operator /(Vector2 a, float d)
        {
            return new Vector2(a.x / d, a.y / d);
        }

        /// <summary>Whether the vectors are nearly equal.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static bool operator ==(Vector2 lhs, Vector2 rhs)
        {
            return SqrMagnitude(lhs - rhs) < 9.99999944E-11f;
        }

        /// <summary>Whether the vectors differ.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static bool operator !=(Vector2 lhs, Vector2 rhs)
        {
            return SqrMagnitude(lhs - rhs) >= 9.99999944E-11f;
        }

        /// <summary>A 3D vector's x and y.</summary>
        /// <param name="v">the vector</param>
        public static implicit operator Vector2(Vector3 v)
        {
            return new Vector2(v.x, v.y);
        }

        /// <summary>The vector with z 0.</summary>
        /// <param name="v">the vector</param>
        public static implicit operator Vector3(Vector2 v)
        {
            return new Vector3(v.x, v.y, 0f);
        }

        /// <summary>The dot product.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static float Dot(Vector2 lhs, Vector2 rhs)
        {
            return (float)((double)lhs.x * rhs.x + (double)lhs.y * rhs.y);
        }

        /// <summary>The parts multiplied.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector2 Scale(Vector2 a, Vector2 b)
        {
            return new Vector2(a.x * b.x, a.y * b.y);
        }

        /// <summary>The length.</summary>
        public float magnitude
        {
            get { return Mathf.Sqrt((float)((double)x * x + (double)y * y)); }
        }

        /// <summary>The squared length.</summary>
        public float sqrMagnitude
        {
            get { return (float)((double)x * x + (double)y * y); }
        }

        /// <summary>The squared length.</summary>
        public float SqrMagnitude()
        {
            return (float)((double)x * x + (double)y * y);
        }

        /// <summary>The squared length of a vector.</summary>
        /// <param name="a">the vector</param>
        public static float SqrMagnitude(Vector2 a)
        {
            return (float)((double)a.x * a.x + (double)a.y * a.y);
        }

        /// <summary>The vector at length 1, or zero when it is too short.</summary>
        public Vector2 normalized
        {
            get
            {
                Vector2 result = new Vector2(x, y);
                result.Normalize();
                return result;
            }
        }

        /// <summary>The distance between two points.</summary>
        /// <param name="a">a point</param>
        /// <param name="b">another</param>
        public static float Distance(Vector2 a, Vector2 b)
        {
            return (a - b).magnitude;
        }

        /// <summary>The angle between two vectors, in degrees.</summary>
        /// <param name="from">a vector</param>
        /// <param name="to">another</param>
        public static float Angle(Vector2 from, Vector2 to)
        {
            return (float)((double)Mathf.Acos(Mathf.Clamp(Dot(from.normalized, to.normalized), -1f, 1f)) * 57.29578f);
        }

        /// <summary>The vector shortened to maxLength if it is longer.</summary>
        /// <param name="vector">the vector</param>
        /// <param name="maxLength">the largest length</param>
        public static Vector2 ClampLength(Vector2 vector, float maxLength)
        {
            if ((double)maxLength * maxLength < vector.sqrMagnitude)
                return vector.normalized * maxLength;
            return vector;
        }

        /// <summary>The smaller parts of each.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static Vector2 Min(Vector2 lhs, Vector2 rhs)
        {
            return new Vector2(Mathf.Min(lhs.x, rhs.x), Mathf.Min(lhs.y, rhs.y));
        }

        /// <summary>The larger parts of each.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static Vector2 Max(Vector2 lhs, Vector2 rhs)
        {
            return new Vector2(Mathf.Max(lhs.x, rhs.x), Mathf.Max(lhs.y, rhs.y));
        }

        /// <summary>The vector between two, t clamped to 0 to 1.</summary>
        /// <param name="a">the vector at 0</param>
        /// <param name="b">the vector at 1</param>
        /// <param name="t">the position between them</param>
        public static Vector2 Lerp(Vector2 a, Vector2 b, float t)
        {
            t = Mathf.Clamp01(t);
            return new Vector2((float)(a.x + ((double)b.x - a.x) * t), (float)(a.y + ((double)b.y - a.y) * t));
        }

        /// <summary>current moved towards target by at most maxDistanceDelta.</summary>
        /// <param name="current">the start</param>
        /// <param name="target">the goal</param>
        /// <param name="maxDistanceDelta">the largest step</param>
        public static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
        {
            Vector2 toTarget = target - current;
            float length = toTarget.magnitude;
            if (maxDistanceDelta >= length || length == 0)
                return target;
            return current + (toTarget / length) * maxDistanceDelta;
        }

        /// <summary>The hash of the parts.</summary>
        public override int GetHashCode()
        {
            return BitConverter.SingleToInt32Bits(x) ^ (BitConverter.SingleToInt32Bits(y) << 2);
        }

        /// <summary>Whether the object is a Vector2 of the same parts.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is Vector2))
                return false;
            Vector2 v = (Vector2)other;
            return x.Equals(v.x) && y.Equals(v.y);
        }

        /// <summary>The parts as text, one decimal each.</summary>
        public override string ToString()
        {
            return String.Format("({0:F1}, {1:F1})", x, y);
        }

        /// <summary>The parts as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("({0}, {1})", x.ToString(format), y.ToString(format));
        }
    }
}

using System;

namespace VornaEngine
{
    /// <summary>A 4D vector.</summary>
    public struct Vector4
    {
        /// <summary>The x part.</summary>
        public float x;
        /// <summary>The y part.</summary>
        public float y;
        /// <summary>The z part.</summary>
        public float z;
        /// <summary>The w part.</summary>
        public float w;

        /// <summary>A vector of the given parts.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        /// <param name="z">z</param>
        /// <param name="w">w</param>
        public Vector4(float x, float y, float z, float w)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            this.w = w;
        }

        /// <summary>A vector of the given parts, w 0.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        /// <param name="z">z</param>
        public Vector4(float x, float y, float z)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            w = 0f;
        }

        /// <summary>A vector of the given parts, z and w 0.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        public Vector4(float x, float y)
        {
            this.x = x;
            this.y = y;
            z = 0f;
            w = 0f;
        }

        /// <summary>Sets the parts.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        /// <param name="z">z</param>
        /// <param name="w">w</param>
        public void Set(float x, float y, float z, float w)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            this.w = w;
        }

        /// <summary>x, y, z or w by index 0 to 3; another index throws IndexOutOfRangeException.</summary>
        /// <param name="index">from 0 to 3</param>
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
                    case 3:
                        return w;
                    default:
                        throw new IndexOutOfRangeException("Invalid Vector4 index!");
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
                    case 3:
                        w = value;
                        break;
                    default:
                        throw new IndexOutOfRangeException("Invalid Vector4 index!");
                }
            }
        }

        /// <summary>(0, 0, 0, 0).</summary>
        public static Vector4 zero
        {
            get { return new Vector4(0f, 0f, 0f, 0f); }
        }

        /// <summary>(1, 1, 1, 1).</summary>
        public static Vector4 one
        {
            get { return new Vector4(1f, 1f, 1f, 1f); }
        }

        /// <summary>The sum.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector4 operator +(Vector4 a, Vector4 b)
        {
            return new Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
        }

        /// <summary>The difference.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector4 operator -(Vector4 a, Vector4 b)
        {
            return new Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
        }

        /// <summary>The vector reversed.</summary>
        /// <param name="a">the vector</param>
        public static Vector4 operator -(Vector4 a)
        {
            return new Vector4(-a.x, -a.y, -a.z, -a.w);
        }

        /// <summary>The vector times a number.</summary>
        /// <param name="a">the vector</param>
        /// <param name="d">the number</param>
        public static Vector4 operator *(Vector4 a, float d)
        {
            return new Vector4(a.x * d, a.y * d, a.z * d, a.w * d);
        }

        /// <summary>The vector times a number.</summary>
        /// <param name="d">the number</param>
        /// <param name="a">the vector</param>
        public static Vector4 operator *(float d, Vector4 a)
        {
            return new Vector4(a.x * d, a.y * d, a.z * d, a.w * d);
        }

        /// <summary>The vector divided by a number.</summary>
        /// <param name="a">the vector</param>
        /// <param name="d">the number</param>
        public static Vector4 operator /(Vector4 a, float d)
        {
            return new Vector4(a.x / d, a.y / d, a.z / d, a.w / d);
        }

        /// <summary>Whether the vectors are nearly equal.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static bool operator ==(Vector4 lhs, Vector4 rhs)
        {
            return SqrMagnitude(lhs - rhs) < 9.99999944E-11f;
        }

        /// <summary>Whether the vectors differ.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static bool operator !=(Vector4 lhs, Vector4 rhs)
        {
            return SqrMagnitude(lhs - rhs) >= 9.99999944E-11f;
        }

        /// <summary>The vector with w 0.</summary>
        /// <param name="v">the vector</param>
        public static implicit operator Vector4(Vector3 v)
        {
            return new Vector4(v.x, v.y, v.z, 0f);
        }

        /// <summary>The vector with z and w 0.</summary>
        /// <param name="v">the vector</param>
        public static implicit operator Vector4(Vector2 v)
        {
            return new Vector4(v.x, v.y, 0f, 0f);
        }

        /// <summary>The vector's x, y and z.</summary>
        /// <param name="v">the vector</param>
        public static implicit operator Vector3(Vector4 v)
        {
            return new Vector3(v.x, v.y, v.z);
        }

        /// <summary>The vector's x and y.</summary>
        /// <param name="v">the vector</param>
        public static implicit operator Vector2(Vector4 v)
        {
            return new Vector2(v.x, v.y);
        }

        /// <summary>The parts multiplied.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static Vector4 Scale(Vector4 a, Vector4 b)
        {
            return new Vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w);
        }

        /// <summary>Multiplies the parts by another's.</summary>
        /// <param name="scale">the factors</param>
        public void Scale(Vector4 scale)
        {
            x = x * scale.x;
            y = y * scale.y;
            z = z * scale.z;
            w = w * scale.w;
        }

        /// <summary>The smaller parts of each.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static Vector4 Min(Vector4 lhs, Vector4 rhs)
        {
            return new Vector4(Mathf.Min(lhs.x, rhs.x), Mathf.Min(lhs.y, rhs.y), Mathf.Min(lhs.z, rhs.z), Mathf.Min(lhs.w, rhs.w));
        }

        /// <summary>The larger parts of each.</summary>
        /// <param name="lhs">a vector</param>
        /// <param name="rhs">another</param>
        public static Vector4 Max(Vector4 lhs, Vector4 rhs)
        {
            return new Vector4(Mathf.Max(lhs.x, rhs.x), Mathf.Max(lhs.y, rhs.y), Mathf.Max(lhs.z, rhs.z), Mathf.Max(lhs.w, rhs.w));
        }

        /// <summary>The dot product.</summary>
        /// <param name="a">a vector</param>
        /// <param name="b">another</param>
        public static float Dot(Vector4 a, Vector4 b)
        {
            return (float)((double)a.x * b.x + (double)a.y * b.y + (double)a.z * b.z + (double)a.w * b.w);
        }

        /// <summary>The squared length of a vector.</summary>
        /// <param name="a">the vector</param>
        public static float SqrMagnitude(Vector4 a)
        {
            return Dot(a, a);
        }

        /// <summary>The squared length.</summary>
        public float SqrMagnitude()
        {
            return Dot(this, this);
        }

        /// <summary>The squared length.</summary>
        public float sqrMagnitude
        {
            get { return Dot(this, this); }
        }

        /// <summary>The length of a vector.</summary>
        /// <param name="a">the vector</param>
        public static float Magnitude(Vector4 a)
        {
            return Mathf.Sqrt(Dot(a, a));
        }

        /// <summary>The length.</summary>
        public float magnitude
        {
            get { return Mathf.Sqrt(Dot(this, this)); }
        }

        /// <summary>The distance between two points.</summary>
        /// <param name="a">a point</param>
        /// <param name="b">another</param>
        public static float Distance(Vector4 a, Vector4 b)
        {
            return Magnitude(a - b);
        }

        /// <summary>A vector projected onto another.</summary>
        /// <param name="a">the vector</param>
        /// <param name="b">the direction projected on</param>
        public static Vector4 Project(Vector4 a, Vector4 b)
        {
            return (b * Dot(a, b)) / Dot(b, b);
        }

        /// <summary>A vector at length 1, or zero when it is too short.</summary>
        /// <param name="a">the vector</param>
        public static Vector4 Normalize(Vector4 a)
        {
            float length = Magnitude(a);
            if (length > 1E-05f)
                return a / length;
            return zero;
        }

        /// <summary>Makes the vector length 1, or zero when it is too short.</summary>
        public void Normalize()
        {
            this = Normalize(this);
        }

        /// <summary>The vector at length 1, or zero when it is too short.</summary>
        public Vector4 normalized
        {
            get { return Normalize(this); }
        }

        /// <summary>The vector between two, t clamped to 0 to 1.</summary>
        /// <param name="a">the vector at 0</param>
        /// <param name="b">the vector at 1</param>
        /// <param name="t">the position between them</param>
        public static Vector4 Lerp(Vector4 a, Vector4 b, float t)
        {
            t = Mathf.Clamp01(t);
            return new Vector4(
                (float)(a.x + ((double)b.x - a.x) * t),
                (float)(a.y + ((double)b.y - a.y) * t),
                (float)(a.z + ((double)b.z - a.z) * t),
                (float)(a.w + ((double)b.w - a.w) * t));
        }

        /// <summary>current moved towards target by at most maxDistanceDelta.</summary>
        /// <param name="current">the start</param>
        /// <param name="target">the goal</param>
        /// <param name="maxDistanceDelta">the largest step</param>
        public static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
        {
            Vector4 toTarget = target - current;
            float length = toTarget.magnitude;
            if (maxDistanceDelta >= length || length == 0)
                return target;
            return current + (toTarget / length) * maxDistanceDelta;
        }

        /// <summary>The hash of the parts.</summary>
        public override int GetHashCode()
        {
            return BitConverter.SingleToInt32Bits(x) ^ (BitConverter.SingleToInt32Bits(y) << 2) ^
                   (BitConverter.SingleToInt32Bits(z) >> 2) ^ (BitConverter.SingleToInt32Bits(w) >> 1);
        }

        /// <summary>Whether the object is a Vector4 of the same parts.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is Vector4))
                return false;
            Vector4 v = (Vector4)other;
            return x.Equals(v.x) && y.Equals(v.y) && z.Equals(v.z) && w.Equals(v.w);
        }

        /// <summary>The parts as text, one decimal each.</summary>
        public override string ToString()
        {
            return String.Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", x, y, z, w);
        }

        /// <summary>The parts as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("({0}, {1}, {2}, {3})", x.ToString(format), y.ToString(format), z.ToString(format), w.ToString(format));
        }
    }
}

using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A rotation.</summary>
    public partial struct Quaternion
    {
        /// <summary>The x part of the axis, times the sine of half the angle.</summary>
        public float x;
        /// <summary>The y part of the axis, times the sine of half the angle.</summary>
        public float y;
        /// <summary>The z part of the axis, times the sine of half the angle.</summary>
        public float z;
        /// <summary>The cosine of half the angle.</summary>
        public float w;

        /// <summary>A quaternion of the given parts.</summary>
        /// <param name="x">x</param>
        /// <param name="y">y</param>
        /// <param name="z">z</param>
        /// <param name="w">w</param>
        public Quaternion(float x, float y, float z, float w)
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
                        throw new IndexOutOfRangeException("Invalid Quaternion index!");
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
                        throw new IndexOutOfRangeException("Invalid Quaternion index!");
                }
            }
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

        /// <summary>No rotation.</summary>
        public static Quaternion identity
        {
            get { return new Quaternion(0f, 0f, 0f, 1f); }
        }

        /// <summary>The dot product.</summary>
        /// <param name="a">a rotation</param>
        /// <param name="b">another</param>
        public static float Dot(Quaternion a, Quaternion b)
        {
            return (float)((double)a.x * b.x + (double)a.y * b.y + (double)a.z * b.z + (double)a.w * b.w);
        }

        /// <summary>The rotation rhs followed by lhs.</summary>
        /// <param name="lhs">the second rotation</param>
        /// <param name="rhs">the first</param>
        public static Quaternion operator *(Quaternion lhs, Quaternion rhs)
        {
            return new Quaternion(
                (float)((double)lhs.w * rhs.x + (double)lhs.x * rhs.w + (double)lhs.y * rhs.z - (double)lhs.z * rhs.y),
                (float)((double)lhs.w * rhs.y + (double)lhs.y * rhs.w + (double)lhs.z * rhs.x - (double)lhs.x * rhs.z),
                (float)((double)lhs.w * rhs.z + (double)lhs.z * rhs.w + (double)lhs.x * rhs.y - (double)lhs.y * rhs.x),
                (float)((double)lhs.w * rhs.w - (double)lhs.x * rhs.x - (double)lhs.y * rhs.y - (double)lhs.z * rhs.z));
        }

        // Does not normalise the rotation: a non-unit quaternion scales and skews the point.
        /// <summary>A point turned by the rotation; a quaternion not of unit length scales and skews the point.</summary>
        /// <param name="rotation">the rotation</param>
        /// <param name="point">the point</param>
        public static Vector3 operator *(Quaternion rotation, Vector3 point)
        {
            float x2 = rotation.x * 2f;
            float y2 = rotation.y * 2f;
            float z2 = rotation.z * 2f;
            float xx = rotation.x * x2;
            float yy = rotation.y * y2;
            float zz = rotation.z * z2;
            float xy = rotation.x * y2;
            float xz = rotation.x * z2;
            float yz = rotation.y * z2;
            float wx = rotation.w * x2;
            float wy = rotation.w * y2;
            float wz = rotation.w * z2;
            return new Vector3(
                (float)((1.0 - ((double)yy + zz)) * point.x + ((double)xy - wz) * point.y + ((double)xz + wy) * point.z),
                (float)(((double)xy + wz) * point.x + (1.0 - ((double)xx + zz)) * point.y + ((double)yz - wx) * point.z),
                (float)(((double)xz - wy) * point.x + ((double)yz + wx) * point.y + (1.0 - ((double)xx + yy)) * point.z));
        }

        /// <summary>The angle between two rotations, in degrees.</summary>
        /// <param name="a">a rotation</param>
        /// <param name="b">another</param>
        public static float Angle(Quaternion a, Quaternion b)
        {
            return (float)((double)Mathf.Acos(Mathf.Min(Mathf.Abs(Dot(a, b)), 1f)) * 2.0 * 57.29578f);
        }

        /// <summary>Whether the rotations are nearly equal.</summary>
        /// <param name="lhs">a rotation</param>
        /// <param name="rhs">another</param>
        public static bool operator ==(Quaternion lhs, Quaternion rhs)
        {
            return Dot(lhs, rhs) > 0.999999f;
        }

        /// <summary>Whether the rotations differ.</summary>
        /// <param name="lhs">a rotation</param>
        /// <param name="rhs">another</param>
        public static bool operator !=(Quaternion lhs, Quaternion rhs)
        {
            return Dot(lhs, rhs) <= 0.999999f;
        }

        /// <summary>from turned towards to by at most maxDegreesDelta.</summary>
        /// <param name="from">the start</param>
        /// <param name="to">the goal</param>
        /// <param name="maxDegreesDelta">the largest turn, in degrees</param>
        public static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
        {
            float angle = Angle(from, to);
            float t = Mathf.Min(1f, maxDegreesDelta / angle);
            return UnclampedSlerp(from, to, t);
        }

        /// <summary>The rotation as Euler angles in degrees: z, then x, then y.</summary>
        public Vector3 eulerAngles
        {
            get { return Internal_ToEulerRad(this) * 57.29578f; }
            set { this = Internal_FromEulerRad(value * 0.0174532924f); }
        }

        /// <summary>The rotation of Euler angles in degrees, z then x then y.</summary>
        /// <param name="x">about x</param>
        /// <param name="y">about y</param>
        /// <param name="z">about z</param>
        public static Quaternion Euler(float x, float y, float z)
        {
            return Internal_FromEulerRad(new Vector3(x, y, z) * 0.0174532924f);
        }

        /// <summary>The rotation of Euler angles in degrees, z then x then y.</summary>
        /// <param name="euler">the angles</param>
        public static Quaternion Euler(Vector3 euler)
        {
            return Internal_FromEulerRad(euler * 0.0174532924f);
        }

        /// <summary>The rotation's angle in degrees and axis.</summary>
        /// <param name="angle">the angle</param>
        /// <param name="axis">the axis</param>
        public void GetAngleAxis(out float angle, out Vector3 axis)
        {
            Internal_ToAxisAngleRad(this, out axis, out angle);
            angle = angle * 57.29578f;
        }

        /// <summary>The rotation by an angle in degrees about an axis.</summary>
        /// <param name="angle">the angle</param>
        /// <param name="axis">the axis</param>
        public static Quaternion AngleAxis(float angle, Vector3 axis)
        {
            Quaternion result;
            INTERNAL_CALL_AngleAxis(angle, ref axis, out result);
            return result;
        }

        /// <summary>The rotation by an angle in radians about an axis.</summary>
        /// <param name="axis">the axis</param>
        /// <param name="angle">the angle</param>
        public static Quaternion AxisAngle(Vector3 axis, float angle)
        {
            Quaternion result;
            INTERNAL_CALL_AxisAngle(ref axis, angle, out result);
            return result;
        }

        /// <summary>The rotation from one direction to another.</summary>
        /// <param name="from">the first direction</param>
        /// <param name="to">the second</param>
        public static Quaternion FromToRotation(Vector3 from, Vector3 to)
        {
            Quaternion result;
            INTERNAL_CALL_FromToRotation(ref from, ref to, out result);
            return result;
        }

        /// <summary>The rotation that looks along forward with its up towards upwards.</summary>
        /// <param name="forward">the direction looked along</param>
        /// <param name="upwards">the direction up leans to</param>
        public static Quaternion LookRotation(Vector3 forward, Vector3 upwards)
        {
            Quaternion result;
            INTERNAL_CALL_LookRotation(ref forward, ref upwards, out result);
            return result;
        }

        /// <summary>The rotation that looks along forward with its up towards the world's.</summary>
        /// <param name="forward">the direction looked along</param>
        public static Quaternion LookRotation(Vector3 forward)
        {
            Vector3 upwards = Vector3.up;
            Quaternion result;
            INTERNAL_CALL_LookRotation(ref forward, ref upwards, out result);
            return result;
        }

        /// <summary>The rotation between two by the shortest arc, t clamped to 0 to 1.</summary>
        /// <param name="a">the rotation at 0</param>
        /// <param name="b">the rotation at 1</param>
        /// <param name="t">the position between them</param>
        public static Quaternion Slerp(Quaternion a, Quaternion b, float t)
        {
            Quaternion result;
            INTERNAL_CALL_Slerp(ref a, ref b, t, out result);
            return result;
        }

        /// <summary>The rotation between two, interpolated and normalized, t clamped to 0 to 1.</summary>
        /// <param name="a">the rotation at 0</param>
        /// <param name="b">the rotation at 1</param>
        /// <param name="t">the position between them</param>
        public static Quaternion Lerp(Quaternion a, Quaternion b, float t)
        {
            Quaternion result;
            INTERNAL_CALL_Lerp(ref a, ref b, t, out result);
            return result;
        }

        /// <summary>The rotation between two by the shortest arc, t not clamped.</summary>
        /// <param name="a">the rotation at 0</param>
        /// <param name="b">the rotation at 1</param>
        /// <param name="t">the position</param>
        public static Quaternion UnclampedSlerp(Quaternion a, Quaternion b, float t)
        {
            Quaternion result;
            INTERNAL_CALL_UnclampedSlerp(ref a, ref b, t, out result);
            return result;
        }

        /// <summary>The opposite rotation.</summary>
        /// <param name="rotation">the rotation</param>
        public static Quaternion Inverse(Quaternion rotation)
        {
            Quaternion result;
            INTERNAL_CALL_Inverse(ref rotation, out result);
            return result;
        }

        static Quaternion Internal_FromEulerRad(Vector3 euler)
        {
            Quaternion result;
            INTERNAL_CALL_Internal_FromEulerRad(ref euler, out result);
            return result;
        }

        static Vector3 Internal_ToEulerRad(Quaternion rotation)
        {
            Vector3 result;
            INTERNAL_CALL_Internal_ToEulerRad(ref rotation, out result);
            return result;
        }

        static void Internal_ToAxisAngleRad(Quaternion q, out Vector3 axis, out float angle)
        {
            INTERNAL_CALL_Internal_ToAxisAngleRad(ref q, out axis, out angle);
        }

        /// <summary>Makes this the rotation from one direction to another.</summary>
        /// <param name="fromDirection">the first direction</param>
        /// <param name="toDirection">the second</param>
        public void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection)
        {
            this = FromToRotation(fromDirection, toDirection);
        }

        /// <summary>Makes this the rotation that looks along view with its up towards up.</summary>
        /// <param name="view">the direction looked along</param>
        /// <param name="up">the direction up leans to</param>
        public void SetLookRotation(Vector3 view, Vector3 up)
        {
            this = LookRotation(view, up);
        }

        /// <summary>Makes this the rotation that looks along view with its up towards the world's.</summary>
        /// <param name="view">the direction looked along</param>
        public void SetLookRotation(Vector3 view)
        {
            SetLookRotation(view, Vector3.up);
        }

        /// <summary>Makes this the rotation by an angle in radians about an axis.</summary>
        /// <param name="axis">the axis</param>
        /// <param name="angle">the angle</param>
        public void SetAxisAngle(Vector3 axis, float angle)
        {
            this = AxisAngle(axis, angle);
        }

        /// <summary>The rotation of Euler angles in radians.</summary>
        /// <param name="x">about x</param>
        /// <param name="y">about y</param>
        /// <param name="z">about z</param>
        public static Quaternion FromEulerRad(float x, float y, float z)
        {
            return Internal_FromEulerRad(new Vector3(x, y, z));
        }

        /// <summary>The rotation of Euler angles in radians.</summary>
        /// <param name="x">about x</param>
        /// <param name="y">about y</param>
        /// <param name="z">about z</param>
        public static Quaternion EulerRad(float x, float y, float z)
        {
            return Internal_FromEulerRad(new Vector3(x, y, z));
        }

        /// <summary>The rotation of Euler angles in radians.</summary>
        /// <param name="euler">the angles</param>
        public static Quaternion FromEulerRad(Vector3 euler)
        {
            return Internal_FromEulerRad(euler);
        }

        /// <summary>The rotation of Euler angles in radians.</summary>
        /// <param name="euler">the angles</param>
        public static Quaternion EulerRad(Vector3 euler)
        {
            return Internal_FromEulerRad(euler);
        }

        /// <summary>Makes this the rotation of Euler angles in radians.</summary>
        /// <param name="x">about x</param>
        /// <param name="y">about y</param>
        /// <param name="z">about z</param>
        public void SetFromEulerRad(float x, float y, float z)
        {
            this = Internal_FromEulerRad(new Vector3(x, y, z));
        }

        /// <summary>Makes this the rotation of Euler angles in radians.</summary>
        /// <param name="euler">the angles</param>
        public void SetFromEulerRad(Vector3 euler)
        {
            this = Internal_FromEulerRad(euler);
        }

        /// <summary>Makes this the rotation of Euler angles in radians.</summary>
        /// <param name="x">about x</param>
        /// <param name="y">about y</param>
        /// <param name="z">about z</param>
        public void SetEulerRad(float x, float y, float z)
        {
            SetFromEulerRad(new Vector3(x, y, z));
        }

        /// <summary>Makes this the rotation of Euler angles in radians.</summary>
        /// <param name="euler">the angles</param>
        public void SetEulerRad(Vector3 euler)
        {
            this = FromEulerRad(euler);
        }

        /// <summary>The rotation as Euler angles in radians.</summary>
        public Vector3 ToEulerRad()
        {
            return Internal_ToEulerRad(this);
        }

        /// <summary>The rotation as Euler angles in radians.</summary>
        public Vector3 GetEulerRad()
        {
            return Internal_ToEulerRad(this);
        }

        /// <summary>A rotation as Euler angles in radians.</summary>
        /// <param name="rotation">the rotation</param>
        public static Vector3 ToEulerRad(Quaternion rotation)
        {
            return Internal_ToEulerRad(rotation);
        }

        /// <summary>The rotation's axis and angle in radians.</summary>
        /// <param name="axis">the axis</param>
        /// <param name="angle">the angle</param>
        public void ToAxisAngleRad(out Vector3 axis, out float angle)
        {
            Internal_ToAxisAngleRad(this, out axis, out angle);
        }

        /// <summary>The hash of the parts.</summary>
        public override int GetHashCode()
        {
            return BitConverter.SingleToInt32Bits(x) ^ (BitConverter.SingleToInt32Bits(y) << 2) ^
                   (BitConverter.SingleToInt32Bits(z) >> 2) ^ (BitConverter.SingleToInt32Bits(w) >> 1);
        }

        /// <summary>Whether the object is a Quaternion of the same parts.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is Quaternion))
                return false;
            Quaternion q = (Quaternion)other;
            return x.Equals(q.x) && y.Equals(q.y) && z.Equals(q.z) && w.Equals(q.w);
        }

        /// <summary>The parts as text, one decimal each.</summary>
        public override string ToString()
        {
            return String.Format("({0:F1}, {1:F1}, {2:F1}, {3:F1})", new object[] { x, y, z, w });
        }

        /// <summary>The parts as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("({0}, {1}, {2}, {3})", new object[] { x.ToString(format), y.ToString(format), z.ToString(format), w.ToString(format) });
        }
    }
}

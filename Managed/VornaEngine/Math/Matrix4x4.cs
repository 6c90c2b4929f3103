using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Column-major: element (row, column) is at index row + 4 * column, eRC names row R, column C.
    /// <summary>A 4x4 matrix, column-major: element (row, column) is at index row + 4 * column, and eRC names row R, column C.</summary>
    public partial struct Matrix4x4
    {
        /// <summary>Row 0, column 0.</summary>
        public float e00;
        /// <summary>Row 1, column 0.</summary>
        public float e10;
        /// <summary>Row 2, column 0.</summary>
        public float e20;
        /// <summary>Row 3, column 0.</summary>
        public float e30;
        /// <summary>Row 0, column 1.</summary>
        public float e01;
        /// <summary>Row 1, column 1.</summary>
        public float e11;
        /// <summary>Row 2, column 1.</summary>
        public float e21;
        /// <summary>Row 3, column 1.</summary>
        public float e31;
        /// <summary>Row 0, column 2.</summary>
        public float e02;
        /// <summary>Row 1, column 2.</summary>
        public float e12;
        /// <summary>Row 2, column 2.</summary>
        public float e22;
        /// <summary>Row 3, column 2.</summary>
        public float e32;
        /// <summary>Row 0, column 3.</summary>
        public float e03;
        /// <summary>Row 1, column 3.</summary>
        public float e13;
        /// <summary>Row 2, column 3.</summary>
        public float e23;
        /// <summary>Row 3, column 3.</summary>
        public float e33;

        /// <summary>The element at a row and column.</summary>
        /// <param name="row">from 0 to 3</param>
        /// <param name="column">from 0 to 3</param>
        public float this[int row, int column]
        {
            get { return this[row + column * 4]; }
            set { this[row + column * 4] = value; }
        }

        /// <summary>The element at an index, row + 4 * column; another index throws IndexOutOfRangeException.</summary>
        /// <param name="index">from 0 to 15</param>
        public float this[int index]
        {
            get
            {
                switch (index)
                {
                    case 0:
                        return e00;
                    case 1:
                        return e10;
                    case 2:
                        return e20;
                    case 3:
                        return e30;
                    case 4:
                        return e01;
                    case 5:
                        return e11;
                    case 6:
                        return e21;
                    case 7:
                        return e31;
                    case 8:
                        return e02;
                    case 9:
                        return e12;
                    case 10:
                        return e22;
                    case 11:
                        return e32;
                    case 12:
                        return e03;
                    case 13:
                        return e13;
                    case 14:
                        return e23;
                    case 15:
                        return e33;
                    default:
                        throw new IndexOutOfRangeException("Invalid matrix index!");
                }
            }
            set
            {
                switch (index)
                {
                    case 0:
                        e00 = value;
                        break;
                    case 1:
                        e10 = value;
                        break;
                    case 2:
                        e20 = value;
                        break;
                    case 3:
                        e30 = value;
                        break;
                    case 4:
                        e01 = value;
                        break;
                    case 5:
                        e11 = value;
                        break;
                    case 6:
                        e21 = value;
                        break;
                    case 7:
                        e31 = value;
                        break;
                    case 8:
                        e02 = value;
                        break;
                    case 9:
                        e12 = value;
                        break;
                    case 10:
                        e22 = value;
                        break;
                    case 11:
                        e32 = value;
                        break;
                    case 12:
                        e03 = value;
                        break;
                    case 13:
                        e13 = value;
                        break;
                    case 14:
                        e23 = value;
                        break;
                    case 15:
                        e33 = value;
                        break;
                    default:
                        throw new IndexOutOfRangeException("Invalid matrix index!");
                }
            }
        }

        /// <summary>A column.</summary>
        /// <param name="i">from 0 to 3</param>
        public Vector4 GetColumn(int i)
        {
            return new Vector4(this[0, i], this[1, i], this[2, i], this[3, i]);
        }

        /// <summary>A row.</summary>
        /// <param name="i">from 0 to 3</param>
        public Vector4 GetRow(int i)
        {
            return new Vector4(this[i, 0], this[i, 1], this[i, 2], this[i, 3]);
        }

        /// <summary>Sets a column.</summary>
        /// <param name="i">from 0 to 3</param>
        /// <param name="v">the column</param>
        public void SetColumn(int i, Vector4 v)
        {
            this[0, i] = v.x;
            this[1, i] = v.y;
            this[2, i] = v.z;
            this[3, i] = v.w;
        }

        /// <summary>Sets a row.</summary>
        /// <param name="i">from 0 to 3</param>
        /// <param name="v">the row</param>
        public void SetRow(int i, Vector4 v)
        {
            this[i, 0] = v.x;
            this[i, 1] = v.y;
            this[i, 2] = v.z;
            this[i, 3] = v.w;
        }

        // No check of w: a w of 0 gives infinities or NaN.
        /// <summary>A point transformed, divided by w; a w of 0 gives infinities or NaN.</summary>
        /// <param name="v">the point</param>
        public Vector3 MultiplyPoint(Vector3 v)
        {
            float x = (float)((double)e00 * v.x + (double)e01 * v.y + (double)e02 * v.z + e03);
            float y = (float)((double)e10 * v.x + (double)e11 * v.y + (double)e12 * v.z + e13);
            float z = (float)((double)e20 * v.x + (double)e21 * v.y + (double)e22 * v.z + e23);
            float w = (float)((double)e30 * v.x + (double)e31 * v.y + (double)e32 * v.z + e33);
            w = 1f / w;
            return new Vector3(x * w, y * w, z * w);
        }

        /// <summary>A point transformed by the matrix's first three rows.</summary>
        /// <param name="v">the point</param>
        public Vector3 MultiplyPointAffine(Vector3 v)
        {
            return new Vector3(
                (float)((double)e00 * v.x + (double)e01 * v.y + (double)e02 * v.z + e03),
                (float)((double)e10 * v.x + (double)e11 * v.y + (double)e12 * v.z + e13),
                (float)((double)e20 * v.x + (double)e21 * v.y + (double)e22 * v.z + e23));
        }

        /// <summary>A direction transformed, without the translation.</summary>
        /// <param name="v">the direction</param>
        public Vector3 MultiplyVector(Vector3 v)
        {
            return new Vector3(
                (float)((double)e00 * v.x + (double)e01 * v.y + (double)e02 * v.z),
                (float)((double)e10 * v.x + (double)e11 * v.y + (double)e12 * v.z),
                (float)((double)e20 * v.x + (double)e21 * v.y + (double)e22 * v.z));
        }

        /// <summary>The product of two matrices.</summary>
        /// <param name="lhs">the left matrix</param>
        /// <param name="rhs">the right matrix</param>
        public static Matrix4x4 operator *(Matrix4x4 lhs, Matrix4x4 rhs)
        {
            Matrix4x4 m;
            m.e00 = (float)((double)lhs.e00 * rhs.e00 + (double)lhs.e01 * rhs.e10 + (double)lhs.e02 * rhs.e20 + (double)lhs.e03 * rhs.e30);
            m.e10 = (float)((double)lhs.e10 * rhs.e00 + (double)lhs.e11 * rhs.e10 + (double)lhs.e12 * rhs.e20 + (double)lhs.e13 * rhs.e30);
            m.e20 = (float)((double)lhs.e20 * rhs.e00 + (double)lhs.e21 * rhs.e10 + (double)lhs.e22 * rhs.e20 + (double)lhs.e23 * rhs.e30);
            m.e30 = (float)((double)lhs.e30 * rhs.e00 + (double)lhs.e31 * rhs.e10 + (double)lhs.e32 * rhs.e20 + (double)lhs.e33 * rhs.e30);
            m.e01 = (float)((double)lhs.e00 * rhs.e01 + (double)lhs.e01 * rhs.e11 + (double)lhs.e02 * rhs.e21 + (double)lhs.e03 * rhs.e31);
            m.e11 = (float)((double)lhs.e10 * rhs.e01 + (double)lhs.e11 * rhs.e11 + (double)lhs.e12 * rhs.e21 + (double)lhs.e13 * rhs.e31);
            m.e21 = (float)((double)lhs.e20 * rhs.e01 + (double)lhs.e21 * rhs.e11 + (double)lhs.e22 * rhs.e21 + (double)lhs.e23 * rhs.e31);
            m.e31 = (float)((double)lhs.e30 * rhs.e01 + (double)lhs.e31 * rhs.e11 + (double)lhs.e32 * rhs.e21 + (double)lhs.e33 * rhs.e31);
            m.e02 = (float)((double)lhs.e00 * rhs.e02 + (double)lhs.e01 * rhs.e12 + (double)lhs.e02 * rhs.e22 + (double)lhs.e03 * rhs.e32);
            m.e12 = (float)((double)lhs.e10 * rhs.e02 + (double)lhs.e11 * rhs.e12 + (double)lhs.e12 * rhs.e22 + (double)lhs.e13 * rhs.e32);
            m.e22 = (float)((double)lhs.e20 * rhs.e02 + (double)lhs.e21 * rhs.e12 + (double)lhs.e22 * rhs.e22 + (double)lhs.e23 * rhs.e32);
            m.e32 = (float)((double)lhs.e30 * rhs.e02 + (double)lhs.e31 * rhs.e12 + (double)lhs.e32 * rhs.e22 + (double)lhs.e33 * rhs.e32);
            m.e03 = (float)((double)lhs.e00 * rhs.e03 + (double)lhs.e01 * rhs.e13 + (double)lhs.e02 * rhs.e23 + (double)lhs.e03 * rhs.e33);
            m.e13 = (float)((double)lhs.e10 * rhs.e03 + (double)lhs.e11 * rhs.e13 + (double)lhs.e12 * rhs.e23 + (double)lhs.e13 * rhs.e33);
            m.e23 = (float)((double)lhs.e20 * rhs.e03 + (double)lhs.e21 * rhs.e13 + (double)lhs.e22 * rhs.e23 + (double)lhs.e23 * rhs.e33);
            m.e33 = (float)((double)lhs.e30 * rhs.e03 + (double)lhs.e31 * rhs.e13 + (double)lhs.e32 * rhs.e23 + (double)lhs.e33 * rhs.e33);
            return m;
        }

        /// <summary>A vector transformed.</summary>
        /// <param name="lhs">the matrix</param>
        /// <param name="v">the vector</param>
        public static Vector4 operator *(Matrix4x4 lhs, Vector4 v)
        {
            return new Vector4(
                (float)((double)lhs.e00 * v.x + (double)lhs.e01 * v.y + (double)lhs.e02 * v.z + (double)lhs.e03 * v.w),
                (float)((double)lhs.e10 * v.x + (double)lhs.e11 * v.y + (double)lhs.e12 * v.z + (double)lhs.e13 * v.w),
                (float)((double)lhs.e20 * v.x + (double)lhs.e21 * v.y + (double)lhs.e22 * v.z + (double)lhs.e23 * v.w),
                (float)((double)lhs.e30 * v.x + (double)lhs.e31 * v.y + (double)lhs.e32 * v.z + (double)lhs.e33 * v.w));
        }

        /// <summary>The matrix of zeros.</summary>
        public static Matrix4x4 zero
        {
            get { return new Matrix4x4(); }
        }

        /// <summary>The identity matrix.</summary>
        public static Matrix4x4 identity
        {
            get
            {
                Matrix4x4 m = new Matrix4x4();
                m.e00 = 1f;
                m.e11 = 1f;
                m.e22 = 1f;
                m.e33 = 1f;
                return m;
            }
        }

        /// <summary>A scale matrix.</summary>
        /// <param name="v">the scale per axis</param>
        public static Matrix4x4 Scale(Vector3 v)
        {
            Matrix4x4 m = new Matrix4x4();
            m.e00 = v.x;
            m.e11 = v.y;
            m.e22 = v.z;
            m.e33 = 1f;
            return m;
        }

        /// <summary>A matrix that scales, rotates and then translates.</summary>
        /// <param name="pos">the translation</param>
        /// <param name="q">the rotation</param>
        /// <param name="s">the scale</param>
        public static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s)
        {
            Matrix4x4 result;
            INTERNAL_CALL_TRS(ref pos, ref q, ref s, out result);
            return result;
        }

        /// <summary>Makes this a matrix that scales, rotates and then translates.</summary>
        /// <param name="pos">the translation</param>
        /// <param name="q">the rotation</param>
        /// <param name="s">the scale</param>
        public void SetTRS(Vector3 pos, Quaternion q, Vector3 s)
        {
            this = TRS(pos, q, s);
        }

        /// <summary>An orthographic projection.</summary>
        /// <param name="left">the left edge</param>
        /// <param name="right">the right edge</param>
        /// <param name="bottom">the bottom edge</param>
        /// <param name="top">the top edge</param>
        /// <param name="zNear">the near plane</param>
        /// <param name="zFar">the far plane</param>
        public static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
        {
            Matrix4x4 result;
            Ortho(left, right, bottom, top, zNear, zFar, out result);
            return result;
        }

        /// <summary>A perspective projection.</summary>
        /// <param name="fov">the vertical field of view, in degrees</param>
        /// <param name="aspect">width over height</param>
        /// <param name="zNear">the near plane</param>
        /// <param name="zFar">the far plane</param>
        public static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar)
        {
            Matrix4x4 result;
            Perspective(fov, aspect, zNear, zFar, out result);
            return result;
        }

        /// <summary>The inverse of a matrix.</summary>
        /// <param name="m">the matrix</param>
        public static Matrix4x4 Inverse(Matrix4x4 m)
        {
            Matrix4x4 result;
            INTERNAL_CALL_Inverse(ref m, out result);
            return result;
        }

        /// <summary>The transpose of a matrix.</summary>
        /// <param name="m">the matrix</param>
        public static Matrix4x4 Transpose(Matrix4x4 m)
        {
            Matrix4x4 result;
            INTERNAL_CALL_Transpose(ref m, out result);
            return result;
        }

        // dest is left as it was when the matrix has no inverse.
        /// <summary>Inverts a matrix; false when it has no inverse, leaving dest as it was.</summary>
        /// <param name="m">the matrix</param>
        /// <param name="dest">the inverse</param>
        /// <returns>whether it has one</returns>
        public static bool Invert(Matrix4x4 m, out Matrix4x4 dest)
        {
            return INTERNAL_CALL_Invert(ref m, out dest);
        }

        /// <summary>The inverse.</summary>
        public Matrix4x4 inverse
        {
            get { return Inverse(this); }
        }

        /// <summary>The transpose.</summary>
        public Matrix4x4 transpose
        {
            get { return Transpose(this); }
        }

        /// <summary>The hash of the columns.</summary>
        public override int GetHashCode()
        {
            return GetColumn(0).GetHashCode() ^ (GetColumn(1).GetHashCode() << 2) ^
                   (GetColumn(2).GetHashCode() >> 2) ^ (GetColumn(3).GetHashCode() >> 1);
        }

        /// <summary>Whether the object is a Matrix4x4 of the same elements.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is Matrix4x4))
                return false;
            Matrix4x4 m = (Matrix4x4)other;
            return GetColumn(0).Equals(m.GetColumn(0)) && GetColumn(1).Equals(m.GetColumn(1)) &&
                   GetColumn(2).Equals(m.GetColumn(2)) && GetColumn(3).Equals(m.GetColumn(3));
        }

        /// <summary>Whether the matrices are equal, column by column.</summary>
        /// <param name="lhs">a matrix</param>
        /// <param name="rhs">another matrix</param>
        public static bool operator ==(Matrix4x4 lhs, Matrix4x4 rhs)
        {
            return lhs.GetColumn(0) == rhs.GetColumn(0) && lhs.GetColumn(1) == rhs.GetColumn(1) &&
                   lhs.GetColumn(2) == rhs.GetColumn(2) && lhs.GetColumn(3) == rhs.GetColumn(3);
        }

        /// <summary>Whether the matrices differ.</summary>
        /// <param name="lhs">a matrix</param>
        /// <param name="rhs">another matrix</param>
        public static bool operator !=(Matrix4x4 lhs, Matrix4x4 rhs)
        {
            return !(lhs == rhs);
        }

        // Printed row by row, although stored column by column.
        /// <summary>The elements as text, row by row, although stored column by column.</summary>
        public override string ToString()
        {
            return String.Format("{0:F5}\t{1:F5}\t{2:F5}\t{3:F5}\n{4:F5}\t{5:F5}\t{6:F5}\t{7:F5}\n" +
                                 "{8:F5}\t{9:F5}\t{10:F5}\t{11:F5}\n{12:F5}\t{13:F5}\t{14:F5}\t{15:F5}\n",
                new object[] {
                    e00, e01, e02, e03, e10, e11, e12, e13,
                    e20, e21, e22, e23, e30, e31, e32, e33 });
        }

        /// <summary>The elements as text, row by row.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("{0}\t{1}\t{2}\t{3}\n{4}\t{5}\t{6}\t{7}\n{8}\t{9}\t{10}\t{11}\n{12}\t{13}\t{14}\t{15}\n",
                new object[] {
                    e00.ToString(format), e01.ToString(format), e02.ToString(format), e03.ToString(format),
                    e10.ToString(format), e11.ToString(format), e12.ToString(format), e13.ToString(format),
                    e20.ToString(format), e21.ToString(format), e22.ToString(format), e23.ToString(format),
                    e30.ToString(format), e31.ToString(format), e32.ToString(format), e33.ToString(format) });
        }
    }
}

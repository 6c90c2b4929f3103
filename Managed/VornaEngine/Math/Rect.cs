using System;

namespace VornaEngine
{
    /// <summary>Covers [x, x + width) by [y, y + height); nothing keeps the size non-negative.</summary>
    public struct Rect
    {
        float m_XMin;
        float m_YMin;
        float m_Width;
        float m_Height;

        /// <summary>A rectangle of a position and size.</summary>
        /// <param name="left">x</param>
        /// <param name="top">y</param>
        /// <param name="width">the width</param>
        /// <param name="height">the height</param>
        public Rect(float left, float top, float width, float height)
        {
            m_XMin = left;
            m_YMin = top;
            m_Width = width;
            m_Height = height;
        }

        /// <summary>A copy of a rectangle.</summary>
        /// <param name="source">the rectangle</param>
        public Rect(Rect source)
        {
            m_XMin = source.m_XMin;
            m_YMin = source.m_YMin;
            m_Width = source.m_Width;
            m_Height = source.m_Height;
        }

        /// <summary>A rectangle of its edges.</summary>
        /// <param name="left">the smallest x</param>
        /// <param name="top">the smallest y</param>
        /// <param name="right">the largest x</param>
        /// <param name="bottom">the largest y</param>
        public static Rect MinMaxRect(float left, float top, float right, float bottom)
        {
            return new Rect(left, top, right - left, bottom - top);
        }

        /// <summary>Sets the position and size.</summary>
        /// <param name="left">x</param>
        /// <param name="top">y</param>
        /// <param name="width">the width</param>
        /// <param name="height">the height</param>
        public void Set(float left, float top, float width, float height)
        {
            m_XMin = left;
            m_YMin = top;
            m_Width = width;
            m_Height = height;
        }

        /// <summary>The left edge.</summary>
        public float x
        {
            get { return m_XMin; }
            set { m_XMin = value; }
        }

        /// <summary>The top edge.</summary>
        public float y
        {
            get { return m_YMin; }
            set { m_YMin = value; }
        }

        /// <summary>The width.</summary>
        public float width
        {
            get { return m_Width; }
            set { m_Width = value; }
        }

        /// <summary>The height.</summary>
        public float height
        {
            get { return m_Height; }
            set { m_Height = value; }
        }

        /// <summary>The centre; setting it moves the rectangle.</summary>
        public Vector2 center
        {
            get { return new Vector2((float)(m_XMin + m_Width / 2.0), (float)(m_YMin + m_Height / 2.0)); }
            set
            {
                m_XMin = (float)(value.x - m_Width / 2.0);
                m_YMin = (float)(value.y - m_Height / 2.0);
            }
        }

        /// <summary>The same as x.</summary>
        public float left
        {
            get { return m_XMin; }
        }

        /// <summary>The same as y.</summary>
        public float top
        {
            get { return m_YMin; }
        }

        /// <summary>x + width.</summary>
        public float right
        {
            get { return m_XMin + m_Width; }
        }

        /// <summary>y + height.</summary>
        public float bottom
        {
            get { return m_YMin + m_Height; }
        }

        /// <summary>The smallest x; setting it keeps xMax.</summary>
        public float xMin
        {
            get { return m_XMin; }
            set
            {
                m_Width = (float)((double)m_Width + m_XMin - value);
                m_XMin = value;
            }
        }

        /// <summary>The smallest y; setting it keeps yMax.</summary>
        public float yMin
        {
            get { return m_YMin; }
            set
            {
                m_Height = (float)((double)m_Height + m_YMin - value);
                m_YMin = value;
            }
        }

        /// <summary>The largest x; setting it keeps xMin.</summary>
        public float xMax
        {
            get { return m_Width + m_XMin; }
            set { m_Width = value - m_XMin; }
        }

        /// <summary>The largest y; setting it keeps yMin.</summary>
        public float yMax
        {
            get { return m_Height + m_YMin; }
            set { m_Height = value - m_YMin; }
        }

        // The far edges are compared unrounded, in double.
        /// <summary>Whether a point lies in [x, x + width) by [y, y + height); the far edges are compared in double.</summary>
        /// <param name="point">the point</param>
        public bool Contains(Vector2 point)
        {
            return point.x >= m_XMin && point.x < (double)m_XMin + m_Width &&
                   point.y >= m_YMin && point.y < (double)m_YMin + m_Height;
        }

        /// <summary>Whether a point's x and y lie in the rectangle.</summary>
        /// <param name="point">the point</param>
        public bool Contains(Vector3 point)
        {
            return point.x >= m_XMin && point.x < (double)m_XMin + m_Width &&
                   point.y >= m_YMin && point.y < (double)m_YMin + m_Height;
        }

        /// <summary>The position and size as text, two decimals each.</summary>
        public override string ToString()
        {
            return String.Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", new object[] { m_XMin, m_YMin, m_Width, m_Height });
        }

        /// <summary>The position and size as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("(x:{0}, y:{1}, width:{2}, height:{3})",
                new object[] { m_XMin.ToString(format), m_YMin.ToString(format), m_Width.ToString(format), m_Height.ToString(format) });
        }

        /// <summary>The hash of the position and size.</summary>
        public override int GetHashCode()
        {
            return BitConverter.SingleToInt32Bits(m_XMin) ^ (BitConverter.SingleToInt32Bits(m_Width) << 2) ^
                   (BitConverter.SingleToInt32Bits(m_YMin) >> 2) ^ (BitConverter.SingleToInt32Bits(m_Height) >> 1);
        }

        /// <summary>Whether the object is a Rect of the same position and size.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is Rect))
                return false;
            Rect r = (Rect)other;
            return m_XMin.Equals(r.m_XMin) && m_YMin.Equals(r.m_YMin) && m_Width.Equals(r.m_Width) && m_Height.Equals(r.m_Height);
        }

        /// <summary>Whether both have the same position and size.</summary>
        /// <param name="lhs">a rectangle</param>
        /// <param name="rhs">another</param>
        public static bool operator ==(Rect lhs, Rect rhs)
        {
            return lhs.m_XMin == rhs.m_XMin && lhs.m_YMin == rhs.m_YMin && lhs.m_Width == rhs.m_Width && lhs.m_Height == rhs.m_Height;
        }

        /// <summary>Whether the two differ.</summary>
        /// <param name="lhs">a rectangle</param>
        /// <param name="rhs">another</param>
        public static bool operator !=(Rect lhs, Rect rhs)
        {
            return lhs.m_XMin != rhs.m_XMin || lhs.m_YMin != rhs.m_YMin || lhs.m_Width != rhs.m_Width || lhs.m_Height != rhs.m_Height;
        }
    }
}

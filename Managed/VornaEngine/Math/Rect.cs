using System;

namespace VornaEngine
{
    // Covers [x, x + width) by [y, y + height); nothing keeps the size non-negative.
    public struct Rect
    {
        float m_XMin;
        float m_YMin;
        float m_Width;
        float m_Height;

        public Rect(float left, float top, float width, float height)
        {
            m_XMin = left;
            m_YMin = top;
            m_Width = width;
            m_Height = height;
        }

        public Rect(Rect source)
        {
            m_XMin = source.m_XMin;
            m_YMin = source.m_YMin;
            m_Width = source.m_Width;
            m_Height = source.m_Height;
        }

        public static Rect MinMaxRect(float left, float top, float right, float bottom)
        {
            return new Rect(left, top, right - left, bottom - top);
        }

        public void Set(float left, float top, float width, float height)
        {
            m_XMin = left;
            m_YMin = top;
            m_Width = width;
            m_Height = height;
        }

        public float x
        {
            get { return m_XMin; }
            set { m_XMin = value; }
        }

        public float y
        {
            get { return m_YMin; }
            set { m_YMin = value; }
        }

        public float width
        {
            get { return m_Width; }
            set { m_Width = value; }
        }

        public float height
        {
            get { return m_Height; }
            set { m_Height = value; }
        }

        public Vector2 center
        {
            get { return new Vector2((float)(m_XMin + m_Width / 2.0), (float)(m_YMin + m_Height / 2.0)); }
            set
            {
                m_XMin = (float)(value.x - m_Width / 2.0);
                m_YMin = (float)(value.y - m_Height / 2.0);
            }
        }

        public float left
        {
            get { return m_XMin; }
        }

        public float top
        {
            get { return m_YMin; }
        }

        public float right
        {
            get { return m_XMin + m_Width; }
        }

        public float bottom
        {
            get { return m_YMin + m_Height; }
        }

        public float xMin
        {
            get { return m_XMin; }
            set
            {
                m_Width = (float)((double)m_Width + m_XMin - value);
                m_XMin = value;
            }
        }

        public float yMin
        {
            get { return m_YMin; }
            set
            {
                m_Height = (float)((double)m_Height + m_YMin - value);
                m_YMin = value;
            }
        }

        public float xMax
        {
            get { return m_Width + m_XMin; }
            set { m_Width = value - m_XMin; }
        }

        public float yMax
        {
            get { return m_Height + m_YMin; }
            set { m_Height = value - m_YMin; }
        }

        // The far edges are compared unrounded, in double.
        public bool Contains(Vector2 point)
        {
            return point.x >= m_XMin && point.x < (double)m_XMin + m_Width &&
                   point.y >= m_YMin && point.y < (double)m_YMin + m_Height;
        }

        public bool Contains(Vector3 point)
        {
            return point.x >= m_XMin && point.x < (double)m_XMin + m_Width &&
                   point.y >= m_YMin && point.y < (double)m_YMin + m_Height;
        }

        public override string ToString()
        {
            return String.Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", new object[] { m_XMin, m_YMin, m_Width, m_Height });
        }

        public string ToString(string format)
        {
            return String.Format("(x:{0}, y:{1}, width:{2}, height:{3})",
                new object[] { m_XMin.ToString(format), m_YMin.ToString(format), m_Width.ToString(format), m_Height.ToString(format) });
        }

        public override int GetHashCode()
        {
            return BitConverter.SingleToInt32Bits(m_XMin) ^ (BitConverter.SingleToInt32Bits(m_Width) << 2) ^
                   (BitConverter.SingleToInt32Bits(m_YMin) >> 2) ^ (BitConverter.SingleToInt32Bits(m_Height) >> 1);
        }

        public override bool Equals(object other)
        {
            if (!(other is Rect))
                return false;
            Rect r = (Rect)other;
            return m_XMin.Equals(r.m_XMin) && m_YMin.Equals(r.m_YMin) && m_Width.Equals(r.m_Width) && m_Height.Equals(r.m_Height);
        }

        public static bool operator ==(Rect lhs, Rect rhs)
        {
            return lhs.m_XMin == rhs.m_XMin && lhs.m_YMin == rhs.m_YMin && lhs.m_Width == rhs.m_Width && lhs.m_Height == rhs.m_Height;
        }

        public static bool operator !=(Rect lhs, Rect rhs)
        {
            return lhs.m_XMin != rhs.m_XMin || lhs.m_YMin != rhs.m_YMin || lhs.m_Width != rhs.m_Width || lhs.m_Height != rhs.m_Height;
        }
    }
}

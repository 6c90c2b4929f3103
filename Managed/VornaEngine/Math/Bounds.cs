using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The box spans center - extents to center + extents; nothing keeps the extents non-negative.
    /// <summary>An axis-aligned box: it spans center - extents to center + extents; nothing keeps the extents non-negative.</summary>
    public partial struct Bounds
    {
        Vector3 m_Center;
        Vector3 m_Extents;

        /// <summary>A box of a centre and a size.</summary>
        /// <param name="center">the centre</param>
        /// <param name="size">the full size</param>
        public Bounds(Vector3 center, Vector3 size)
        {
            m_Center = center;
            m_Extents = size * 0.5f;
        }

        /// <summary>The box's centre.</summary>
        public Vector3 center
        {
            get { return m_Center; }
            set { m_Center = value; }
        }

        /// <summary>Half the box's size.</summary>
        public Vector3 extents
        {
            get { return m_Extents; }
            set { m_Extents = value; }
        }

        /// <summary>The box's full size.</summary>
        public Vector3 size
        {
            get { return m_Extents * 2f; }
            set { m_Extents = value * 0.5f; }
        }

        /// <summary>The corner of the smallest coordinates; setting it keeps max.</summary>
        public Vector3 min
        {
            get { return m_Center - m_Extents; }
            set { SetMinMax(value, max); }
        }

        /// <summary>The corner of the largest coordinates; setting it keeps min.</summary>
        public Vector3 max
        {
            get { return m_Center + m_Extents; }
            set { SetMinMax(min, value); }
        }

        /// <summary>Makes the box span two corners.</summary>
        /// <param name="min">the corner of the smallest coordinates</param>
        /// <param name="max">the corner of the largest</param>
        public void SetMinMax(Vector3 min, Vector3 max)
        {
            m_Extents = (max - min) * 0.5f;
            m_Center = min + m_Extents;
        }

        /// <summary>Grows the box to hold a point.</summary>
        /// <param name="point">the point</param>
        public void Encapsulate(Vector3 point)
        {
            SetMinMax(Vector3.Min(min, point), Vector3.Max(max, point));
        }

        /// <summary>Grows the box to hold another.</summary>
        /// <param name="bounds">the other box</param>
        public void Encapsulate(Bounds bounds)
        {
            Encapsulate(bounds.m_Center - bounds.m_Extents);
            Encapsulate(bounds.m_Center + bounds.m_Extents);
        }

        /// <summary>Grows the box's size by an amount on every axis.</summary>
        /// <param name="amount">the growth of the full size</param>
        public void Expand(float amount)
        {
            float half = amount * 0.5f;
            m_Extents = m_Extents + new Vector3(half, half, half);
        }

        /// <summary>Grows the box's size by an amount per axis.</summary>
        /// <param name="amount">the growth of the full size</param>
        public void Expand(Vector3 amount)
        {
            m_Extents = m_Extents + amount * 0.5f;
        }

        // Touching boxes intersect; a NaN anywhere makes the test false.
        /// <summary>Whether two boxes overlap; touching boxes do, and a NaN anywhere makes the test false.</summary>
        /// <param name="bounds">the other box</param>
        public bool Intersects(Bounds bounds)
        {
            Vector3 ownMin = min, ownMax = max, otherMin = bounds.min, otherMax = bounds.max;
            return ownMin.x <= otherMax.x && ownMax.x >= otherMin.x &&
                   ownMin.y <= otherMax.y && ownMax.y >= otherMin.y &&
                   ownMin.z <= otherMax.z && ownMax.z >= otherMin.z;
        }

        /// <summary>Whether a point lies in the box, its faces included.</summary>
        /// <param name="point">the point</param>
        public bool Contains(Vector3 point)
        {
            return Internal_Contains(this, point);
        }

        /// <summary>The squared distance from a point to the box; 0 inside.</summary>
        /// <param name="point">the point</param>
        public float SqrDistance(Vector3 point)
        {
            return Internal_SqrDistance(this, point);
        }

        /// <summary>Whether a ray hits the box.</summary>
        /// <param name="ray">the ray</param>
        public bool IntersectRay(Ray ray)
        {
            Bounds bounds = this;
            float distance = 0f;
            return Internal_IntersectRay(ref ray, ref bounds, out distance);
        }

        /// <summary>Whether a ray hits the box, and at what distance.</summary>
        /// <param name="ray">the ray</param>
        /// <param name="distance">the distance along the ray to the hit</param>
        /// <returns>whether it hits</returns>
        public bool IntersectRay(Ray ray, out float distance)
        {
            Bounds bounds = this;
            return Internal_IntersectRay(ref ray, ref bounds, out distance);
        }

        static bool Internal_Contains(Bounds bounds, Vector3 point)
        {
            return INTERNAL_CALL_Internal_Contains(ref bounds, ref point);
        }

        static float Internal_SqrDistance(Bounds bounds, Vector3 point)
        {
            return INTERNAL_CALL_Internal_SqrDistance(ref bounds, ref point);
        }

        static bool Internal_IntersectRay(ref Ray ray, ref Bounds bounds, out float distance)
        {
            return INTERNAL_CALL_Internal_IntersectRay(ref ray, ref bounds, out distance);
        }

        /// <summary>The centre and extents as text, one decimal each.</summary>
        public override string ToString()
        {
            return String.Format("Center: {0}, Extents: {1}", m_Center, m_Extents);
        }

        /// <summary>The centre and extents as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("Center: {0}, Extents: {1}", m_Center.ToString(format), m_Extents.ToString(format));
        }

        /// <summary>The hash of the centre and extents.</summary>
        public override int GetHashCode()
        {
            return m_Center.GetHashCode() ^ (m_Extents.GetHashCode() << 2);
        }

        /// <summary>Whether the object is a Bounds of the same centre and extents.</summary>
        /// <param name="other">the object compared</param>
        public override bool Equals(object other)
        {
            if (!(other is Bounds))
                return false;
            Bounds b = (Bounds)other;
            return m_Center.Equals(b.m_Center) && m_Extents.Equals(b.m_Extents);
        }

        /// <summary>Whether both have the same centre and extents.</summary>
        /// <param name="lhs">a box</param>
        /// <param name="rhs">another box</param>
        public static bool operator ==(Bounds lhs, Bounds rhs)
        {
            return lhs.m_Center == rhs.m_Center && lhs.m_Extents == rhs.m_Extents;
        }

        /// <summary>Whether the two differ.</summary>
        /// <param name="lhs">a box</param>
        /// <param name="rhs">another box</param>
        public static bool operator !=(Bounds lhs, Bounds rhs)
        {
            return !(lhs == rhs);
        }
    }
}

using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // The box spans center - extents to center + extents; nothing keeps the extents non-negative.
    public partial struct Bounds
    {
        Vector3 m_Center;
        Vector3 m_Extents;

        public Bounds(Vector3 center, Vector3 size)
        {
            m_Center = center;
            m_Extents = size * 0.5f;
        }

        public Vector3 center
        {
            get { return m_Center; }
            set { m_Center = value; }
        }

        public Vector3 extents
        {
            get { return m_Extents; }
            set { m_Extents = value; }
        }

        public Vector3 size
        {
            get { return m_Extents * 2f; }
            set { m_Extents = value * 0.5f; }
        }

        public Vector3 min
        {
            get { return m_Center - m_Extents; }
            set { SetMinMax(value, max); }
        }

        public Vector3 max
        {
            get { return m_Center + m_Extents; }
            set { SetMinMax(min, value); }
        }

        public void SetMinMax(Vector3 min, Vector3 max)
        {
            m_Extents = (max - min) * 0.5f;
            m_Center = min + m_Extents;
        }

        public void Encapsulate(Vector3 point)
        {
            SetMinMax(Vector3.Min(min, point), Vector3.Max(max, point));
        }

        public void Encapsulate(Bounds bounds)
        {
            Encapsulate(bounds.m_Center - bounds.m_Extents);
            Encapsulate(bounds.m_Center + bounds.m_Extents);
        }

        public void Expand(float amount)
        {
            float half = amount * 0.5f;
            m_Extents = m_Extents + new Vector3(half, half, half);
        }

        public void Expand(Vector3 amount)
        {
            m_Extents = m_Extents + amount * 0.5f;
        }

        // Touching boxes intersect; a NaN anywhere makes the test false.
        public bool Intersects(Bounds bounds)
        {
            Vector3 ownMin = min, ownMax = max, otherMin = bounds.min, otherMax = bounds.max;
            return ownMin.x <= otherMax.x && ownMax.x >= otherMin.x &&
                   ownMin.y <= otherMax.y && ownMax.y >= otherMin.y &&
                   ownMin.z <= otherMax.z && ownMax.z >= otherMin.z;
        }

        public bool Contains(Vector3 point)
        {
            return Internal_Contains(this, point);
        }

        public float SqrDistance(Vector3 point)
        {
            return Internal_SqrDistance(this, point);
        }

        public bool IntersectRay(Ray ray)
        {
            Bounds bounds = this;
            float distance = 0f;
            return Internal_IntersectRay(ref ray, ref bounds, out distance);
        }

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

        public override string ToString()
        {
            return String.Format("Center: {0}, Extents: {1}", m_Center, m_Extents);
        }

        public string ToString(string format)
        {
            return String.Format("Center: {0}, Extents: {1}", m_Center.ToString(format), m_Extents.ToString(format));
        }

        public override int GetHashCode()
        {
            return m_Center.GetHashCode() ^ (m_Extents.GetHashCode() << 2);
        }

        public override bool Equals(object other)
        {
            if (!(other is Bounds))
                return false;
            Bounds b = (Bounds)other;
            return m_Center.Equals(b.m_Center) && m_Extents.Equals(b.m_Extents);
        }

        public static bool operator ==(Bounds lhs, Bounds rhs)
        {
            return lhs.m_Center == rhs.m_Center && lhs.m_Extents == rhs.m_Extents;
        }

        public static bool operator !=(Bounds lhs, Bounds rhs)
        {
            return !(lhs == rhs);
        }
    }
}

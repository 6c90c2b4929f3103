using System;

namespace VornaEngine
{
    /// <summary>The direction is kept normalised; equality and hashing are the runtime's defaults.</summary>
    public struct Ray
    {
        Vector3 m_Origin;
        Vector3 m_Direction;

        /// <summary>A ray from a point along a direction.</summary>
        /// <param name="origin">the start</param>
        /// <param name="direction">the direction, normalized here</param>
        public Ray(Vector3 origin, Vector3 direction)
        {
            m_Origin = origin;
            m_Direction = direction.normalized;
        }

        /// <summary>The ray's start.</summary>
        public Vector3 origin
        {
            get { return m_Origin; }
            set { m_Origin = value; }
        }

        /// <summary>The ray's direction, of length 1; setting it normalizes it.</summary>
        public Vector3 direction
        {
            get { return m_Direction; }
            set { m_Direction = value.normalized; }
        }

        /// <summary>The point at a distance along the ray.</summary>
        /// <param name="distance">the distance</param>
        public Vector3 GetPoint(float distance)
        {
            return m_Origin + m_Direction * distance;
        }

        /// <summary>The origin and direction as text, one decimal each.</summary>
        public override string ToString()
        {
            return String.Format("Origin: {0}, Dir: {1}", m_Origin, m_Direction);
        }

        /// <summary>The origin and direction as text.</summary>
        /// <param name="format">the numbers' format</param>
        public string ToString(string format)
        {
            return String.Format("Origin: {0}, Dir: {1}", m_Origin.ToString(format), m_Direction.ToString(format));
        }
    }
}

namespace VornaEngine
{
    // A point p lies on the plane when Dot(normal, p) + distance is 0.
    /// <summary>A plane: a point p lies on it when Dot(normal, p) + distance is 0.</summary>
    public struct Plane
    {
        Vector3 m_Normal;
        float m_Distance;

        /// <summary>The plane through a point with a normal.</summary>
        /// <param name="inNormal">the normal, normalized here</param>
        /// <param name="inPoint">the point</param>
        public Plane(Vector3 inNormal, Vector3 inPoint)
        {
            m_Normal = Vector3.Normalize(inNormal);
            m_Distance = -Vector3.Dot(m_Normal, inPoint);
        }

        /// <summary>The plane of a normal and distance.</summary>
        /// <param name="inNormal">the normal, normalized here</param>
        /// <param name="d">the distance from the origin along the normal</param>
        public Plane(Vector3 inNormal, float d)
        {
            m_Normal = Vector3.Normalize(inNormal);
            m_Distance = d;
        }

        /// <summary>The plane through three points, its normal the cross product of b - a and c - a.</summary>
        /// <param name="a">a point</param>
        /// <param name="b">another</param>
        /// <param name="c">a third</param>
        public Plane(Vector3 a, Vector3 b, Vector3 c)
        {
            m_Normal = Vector3.Normalize(Vector3.Cross(b - a, c - a));
            m_Distance = -Vector3.Dot(m_Normal, a);
        }

        // The setter keeps the length it is given.
        /// <summary>The plane's normal; the setter keeps the length it is given.</summary>
        public Vector3 normal
        {
            get { return m_Normal; }
            set { m_Normal = value; }
        }

        /// <summary>The plane's distance from the origin along the normal.</summary>
        public float distance
        {
            get { return m_Distance; }
            set { m_Distance = value; }
        }

        /// <summary>Makes the plane the one through a point with a normal.</summary>
        /// <param name="inNormal">the normal</param>
        /// <param name="inPoint">the point</param>
        public void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint)
        {
            m_Normal = Vector3.Normalize(inNormal);
            m_Distance = -Vector3.Dot(m_Normal, inPoint);
        }

        /// <summary>Makes the plane the one through three points.</summary>
        /// <param name="a">a point</param>
        /// <param name="b">another</param>
        /// <param name="c">a third</param>
        public void SetFromPoints(Vector3 a, Vector3 b, Vector3 c)
        {
            m_Normal = Vector3.Normalize(Vector3.Cross(b - a, c - a));
            m_Distance = -Vector3.Dot(m_Normal, a);
        }

        /// <summary>The signed distance from the plane to a point.</summary>
        /// <param name="inPt">the point</param>
        public float GetDistanceToPoint(Vector3 inPt)
        {
            return Vector3.Dot(m_Normal, inPt) + m_Distance;
        }

        /// <summary>Whether a point lies on the normal's side.</summary>
        /// <param name="inPt">the point</param>
        public bool GetSide(Vector3 inPt)
        {
            return (double)Vector3.Dot(m_Normal, inPt) + m_Distance > 0;
        }

        /// <summary>Whether two points lie on the same side.</summary>
        /// <param name="inPt0">a point</param>
        /// <param name="inPt1">another</param>
        public bool SameSide(Vector3 inPt0, Vector3 inPt1)
        {
            float d0 = Vector3.Dot(m_Normal, inPt0) + m_Distance;
            float d1 = Vector3.Dot(m_Normal, inPt1) + m_Distance;
            return (d0 > 0 && d1 > 0) || (d0 < 0 && d1 < 0);
        }

        /// <summary>Whether a ray meets the plane; enter is the distance along it, negative behind.</summary>
        /// <param name="ray">the ray</param>
        /// <param name="enter">the distance</param>
        /// <returns>whether it meets it in front</returns>
        public bool Raycast(Ray ray, out float enter)
        {
            float vdot = Vector3.Dot(ray.direction, m_Normal);
            float ndot = (float)(-(double)Vector3.Dot(ray.origin, m_Normal) - m_Distance);
            if (Mathf.NearlyEqual(vdot, 0f))
            {
                enter = 0f;
                return false;
            }
            enter = ndot / vdot;
            return enter > 0;
        }
    }
}

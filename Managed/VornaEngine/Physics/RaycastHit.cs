using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>Where a ray or sweep hit a collider.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public partial struct RaycastHit
    {
        private Vector3 m_Point;
        private Vector3 m_Normal;
        private int m_FaceID;
        private float m_Distance;
        private Vector2 m_UV;
        private Collider m_Collider;

        /// <summary>The point hit, in world space.</summary>
        public Vector3 point { get { return m_Point; } set { m_Point = value; } }
        /// <summary>The normal of the surface hit.</summary>
        public Vector3 normal { get { return m_Normal; } set { m_Normal = value; } }

        /// <summary>The barycentric coordinate of the point in the triangle hit.</summary>
        public Vector3 barycentricCoordinate
        {
            get { return new Vector3(1.0f - (m_UV.y + m_UV.x), m_UV.x, m_UV.y); }
            set { m_UV = new Vector2(value.x, value.y); }
        }

        /// <summary>The distance from the ray's start to the point.</summary>
        public float distance { get { return m_Distance; } set { m_Distance = value; } }
        /// <summary>The index of the triangle hit, for a mesh collider; else -1.</summary>
        public int triangleIndex { get { return m_FaceID; } }
        /// <summary>The first texture coordinate of the point, for a mesh collider.</summary>
        public Vector2 textureCoord { get { return CalculateRaycastTexCoord(m_Collider, m_UV, m_Point, m_FaceID, 0); } }
        /// <summary>The second texture coordinate of the point, for a mesh collider.</summary>
        public Vector2 textureCoord2 { get { return CalculateRaycastTexCoord(m_Collider, m_UV, m_Point, m_FaceID, 1); } }
        /// <summary>The same as textureCoord2.</summary>
        public Vector2 textureCoord1 { get { return CalculateRaycastTexCoord(m_Collider, m_UV, m_Point, m_FaceID, 1); } }
        /// <summary>The collider hit.</summary>
        public Collider collider { get { return m_Collider; } }
        /// <summary>The rigidbody of the collider hit, or null.</summary>
        public Rigidbody rigidbody { get { return collider != null ? collider.attachedRigidbody : null; } }

        /// <summary>The transform of the rigidbody hit, else of the collider, else null.</summary>
        public Transform transform
        {
            get
            {
                Rigidbody body = rigidbody;
                if (body != null)
                    return body.transform;
                return collider != null ? collider.transform : null;
            }
        }

        /// <summary>The lightmap coordinate of the point, for a mesh collider.</summary>
        public Vector2 lightmapCoord
        {
            get
            {
                Vector2 coord = CalculateRaycastTexCoord(m_Collider, m_UV, m_Point, m_FaceID, 1);
                if (collider.renderer != null)
                {
                    Vector4 tiling = collider.renderer.lightmapTilingOffset;
                    coord.x = coord.x * tiling.x + tiling.z;
                    coord.y = coord.y * tiling.y + tiling.w;
                }
                return coord;
            }
        }

        private static Vector2 CalculateRaycastTexCoord(Collider collider, Vector2 uv, Vector3 point, int face, int index)
        {
            return INTERNAL_CALL_CalculateRaycastTexCoord(collider, ref uv, ref point, face, index);
        }

        private static Vector2 INTERNAL_CALL_CalculateRaycastTexCoord(Collider collider, ref Vector2 uv, ref Vector3 point, int face, int index)
        {
            Vector2 result;
            INTERNAL_CALL_CalculateRaycastTexCoord(collider, ref uv, ref point, face, index, out result);
            return result;
        }
    }
}

using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>One point where two colliders touch.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct ContactPoint
    {
        internal Vector3 m_Point;
        internal Vector3 m_Normal;
        internal Collider m_ThisCollider;
        internal Collider m_OtherCollider;

        /// <summary>The point in world space.</summary>
        public Vector3 point { get { return m_Point; } }
        /// <summary>The contact's normal.</summary>
        public Vector3 normal { get { return m_Normal; } }
        /// <summary>The first collider of the contact.</summary>
        public Collider thisCollider { get { return m_ThisCollider; } }
        /// <summary>The other collider of the contact.</summary>
        public Collider otherCollider { get { return m_OtherCollider; } }
    }
}

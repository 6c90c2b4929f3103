using System.Collections;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>A collision the physics reports to OnCollisionEnter, Stay and Exit.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public class Collision
    {
        private Vector3 m_RelativeVelocity;
        private Rigidbody m_Rigidbody;
        private Collider m_Collider;
        private ContactPoint[] m_Contacts;

        /// <summary>The speed of the two objects relative to each other.</summary>
        public Vector3 relativeVelocity { get { return m_RelativeVelocity; } }
        /// <summary>The same as relativeVelocity.</summary>
        public Vector3 impactVelocity { get { return m_RelativeVelocity; } }
        /// <summary>Always zero.</summary>
        public Vector3 zeroForce { get { return Vector3.zero; } }
        /// <summary>The rigidbody hit, or null when the collider has none.</summary>
        public Rigidbody rigidbody { get { return m_Rigidbody; } }
        /// <summary>The collider hit.</summary>
        public Collider collider { get { return m_Collider; } }
        /// <summary>The transform of the object hit.</summary>
        public Transform transform { get { return rigidbody != null ? rigidbody.transform : collider.transform; } }
        /// <summary>The game object hit.</summary>
        public GameObject gameObject { get { return m_Rigidbody != null ? m_Rigidbody.gameObject : m_Collider.gameObject; } }
        /// <summary>The rigidbody hit, or the collider when there is none.</summary>
        public Component other { get { return m_Rigidbody != null ? (Component)m_Rigidbody : m_Collider; } }
        /// <summary>The contact points.</summary>
        public ContactPoint[] contacts { get { return m_Contacts; } }

        /// <summary>Enumerates the contact points.</summary>
        public IEnumerator GetEnumerator()
        {
            return contacts.GetEnumerator();
        }
    }
}

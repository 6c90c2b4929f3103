using System.Collections;
using System.Runtime.InteropServices;

namespace VornaEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public class Collision
    {
        private Vector3 m_RelativeVelocity;
        private Rigidbody m_Rigidbody;
        private Collider m_Collider;
        private ContactPoint[] m_Contacts;

        public Vector3 relativeVelocity { get { return m_RelativeVelocity; } }
        public Vector3 impactVelocity { get { return m_RelativeVelocity; } }
        public Vector3 zeroForce { get { return Vector3.zero; } }
        public Rigidbody rigidbody { get { return m_Rigidbody; } }
        public Collider collider { get { return m_Collider; } }
        public Transform transform { get { return rigidbody != null ? rigidbody.transform : collider.transform; } }
        public GameObject gameObject { get { return m_Rigidbody != null ? m_Rigidbody.gameObject : m_Collider.gameObject; } }
        public Component other { get { return m_Rigidbody != null ? (Component)m_Rigidbody : m_Collider; } }
        public ContactPoint[] contacts { get { return m_Contacts; } }

        public IEnumerator GetEnumerator()
        {
            return contacts.GetEnumerator();
        }
    }
}

using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>What a character controller hit while moving, as OnControllerColliderHit receives it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public class ControllerColliderHit
    {
        internal CharacterController m_Controller;
        internal Collider m_Collider;
        internal Vector3 m_Point;
        internal Vector3 m_Normal;
        internal Vector3 m_MoveDirection;
        internal float m_MoveLength;
        internal int m_Push;

        /// <summary>An empty hit.</summary>
        public ControllerColliderHit()
        {
        }

        /// <summary>The controller that hit.</summary>
        public CharacterController controller { get { return m_Controller; } }
        /// <summary>The collider it hit.</summary>
        public Collider collider { get { return m_Collider; } }
        /// <summary>The rigidbody it hit, or null.</summary>
        public Rigidbody rigidbody { get { return m_Collider.attachedRigidbody; } }
        /// <summary>The game object it hit.</summary>
        public GameObject gameObject { get { return m_Collider.gameObject; } }
        /// <summary>The transform it hit.</summary>
        public Transform transform { get { return m_Collider.transform; } }
        /// <summary>Where it hit, in world space.</summary>
        public Vector3 point { get { return m_Point; } }
        /// <summary>The normal of the surface it hit.</summary>
        public Vector3 normal { get { return m_Normal; } }
        /// <summary>The direction of the move when it hit.</summary>
        public Vector3 moveDirection { get { return m_MoveDirection; } }
        /// <summary>How far the move went when it hit.</summary>
        public float moveLength { get { return m_MoveLength; } }

        /// <summary>Whether the controller pushes what it hit.</summary>
        public bool push
        {
            get { return m_Push != 0; }
            set { m_Push = value ? 1 : 0; }
        }
    }
}

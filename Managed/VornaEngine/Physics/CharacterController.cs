using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Moves a character by collision without a rigidbody: it slides along walls and climbs steps and slopes.</summary>
    public partial class CharacterController : Collider
    {
        /// <summary>A controller; add one with AddComponent.</summary>
        public CharacterController()
        {
        }

        /// <summary>Moves the character by the motion, sliding along what it hits; gravity is not applied.</summary>
        /// <param name="motion">the move in world space</param>
        /// <returns>where it touched something during the move</returns>
        public CollisionFlags Move(Vector3 motion)
        {
            return INTERNAL_CALL_Move(this, ref motion);
        }

        /// <summary>Moves the character at a speed with gravity applied; the speed's y is ignored.</summary>
        /// <param name="speed">the speed in units per second</param>
        /// <returns>whether the character stands on the ground</returns>
        public bool SimpleMove(Vector3 speed)
        {
            return INTERNAL_CALL_SimpleMove(this, ref speed);
        }
    }
}

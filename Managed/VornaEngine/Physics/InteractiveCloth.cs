using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A cloth simulated on its own, that can be attached to colliders and torn.</summary>
    public partial class InteractiveCloth : Cloth
    {

        /// <summary>Pushes the cloth's vertices within a radius of a point.</summary>
        /// <param name="force">the force</param>
        /// <param name="position">the point in world space</param>
        /// <param name="radius">how far it reaches</param>
        /// <param name="mode">how the force is applied</param>
        public void AddForceAtPosition(Vector3 force, Vector3 position, float radius, ForceMode mode)
        {
            INTERNAL_CALL_AddForceAtPosition(this, ref force, ref position, radius, mode);
        }

        /// <summary>Pushes the cloth's vertices within a radius of a point, as a force.</summary>
        /// <param name="force">the force</param>
        /// <param name="position">the point in world space</param>
        /// <param name="radius">how far it reaches</param>
        public void AddForceAtPosition(Vector3 force, Vector3 position, float radius)
        {
            INTERNAL_CALL_AddForceAtPosition(this, ref force, ref position, radius, ForceMode.Force);
        }

        /// <summary>Attaches the cloth to a collider, without two-way interaction.</summary>
        /// <param name="collider">the collider</param>
        /// <param name="tearable">whether the attachment can tear</param>
        public void AttachToCollider(Collider collider, bool tearable) { AttachToCollider(collider, tearable, false); }
        /// <summary>Attaches the cloth to a collider, not tearable, without two-way interaction.</summary>
        /// <param name="collider">the collider</param>
        public void AttachToCollider(Collider collider) { AttachToCollider(collider, false, false); }
    }
}

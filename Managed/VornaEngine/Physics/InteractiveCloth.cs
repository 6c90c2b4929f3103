using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class InteractiveCloth : Cloth
    {

        public void AddForceAtPosition(Vector3 force, Vector3 position, float radius, ForceMode mode)
        {
            INTERNAL_CALL_AddForceAtPosition(this, ref force, ref position, radius, mode);
        }

        public void AddForceAtPosition(Vector3 force, Vector3 position, float radius)
        {
            INTERNAL_CALL_AddForceAtPosition(this, ref force, ref position, radius, ForceMode.Force);
        }

        public void AttachToCollider(Collider collider, bool tearable) { AttachToCollider(collider, tearable, false); }
        public void AttachToCollider(Collider collider) { AttachToCollider(collider, false, false); }
    }
}

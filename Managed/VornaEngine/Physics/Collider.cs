using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class Collider : Component
    {

        public Vector3 ClosestPointOnBounds(Vector3 position)
        {
            return INTERNAL_CALL_ClosestPointOnBounds(this, ref position);
        }

        private static Vector3 INTERNAL_CALL_ClosestPointOnBounds(Collider self, ref Vector3 position)
        {
            Vector3 result;
            INTERNAL_CALL_ClosestPointOnBounds(self, ref position, out result);
            return result;
        }

        public Bounds bounds
        {
            get { Bounds value; INTERNAL_get_bounds(out value); return value; }
        }

        private static bool Internal_Raycast(Collider col, Ray ray, out RaycastHit hitInfo, float distance)
        {
            return INTERNAL_CALL_Internal_Raycast(col, ref ray, out hitInfo, distance);
        }

        public bool Raycast(Ray ray, out RaycastHit hitInfo, float distance)
        {
            return Internal_Raycast(this, ray, out hitInfo, distance);
        }
    }
}

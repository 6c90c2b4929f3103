using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of the colliders: the shape an object has for physics.</summary>
    public partial class Collider : Component
    {
        /// <summary>The point of the collider's bounds nearest to a position.</summary>
        /// <param name="position">the position in world space</param>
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

        private static bool Internal_Raycast(Collider col, Ray ray, out RaycastHit hitInfo, float distance)
        {
            return INTERNAL_CALL_Internal_Raycast(col, ref ray, out hitInfo, distance);
        }

        /// <summary>Casts a ray against this collider only.</summary>
        /// <param name="ray">the ray</param>
        /// <param name="hitInfo">where it hit</param>
        /// <param name="distance">the ray's length</param>
        /// <returns>whether it hit</returns>
        public bool Raycast(Ray ray, out RaycastHit hitInfo, float distance)
        {
            return Internal_Raycast(this, ray, out hitInfo, distance);
        }
    }
}

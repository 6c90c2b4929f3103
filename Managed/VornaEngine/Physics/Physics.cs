using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The physics world: gravity and queries against the colliders.</summary>
    public partial class Physics
    {
        private const int kDefaultRaycastLayers = -5;
        private const int kAllLayers = -1;
        private const float kInfinity = float.PositiveInfinity;

        /// <summary>The same as bounceThreshold.</summary>
        public static float bounceTreshold { get { return bounceThreshold; } set { bounceThreshold = value; } }

        private static bool Internal_Raycast(Vector3 origin, Vector3 direction, out RaycastHit hitInfo, float distance, int layerMask)
        {
            return INTERNAL_CALL_Internal_Raycast(ref origin, ref direction, out hitInfo, distance, layerMask);
        }

        private static bool Internal_RaycastTest(Vector3 origin, Vector3 direction, float distance, int layerMask)
        {
            return INTERNAL_CALL_Internal_RaycastTest(ref origin, ref direction, distance, layerMask);
        }

        private static bool Internal_CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, out RaycastHit hitInfo, float distance, int layerMask)
        {
            return INTERNAL_CALL_Internal_CapsuleCast(ref point1, ref point2, radius, ref direction, out hitInfo, distance, layerMask);
        }

        /// <summary>Whether a ray hits a collider.</summary>
        /// <param name="origin">where it starts</param>
        /// <param name="direction">its direction</param>
        /// <param name="distance">its length</param>
        /// <param name="layerMask">the layers it hits</param>
        /// <returns>whether it hit</returns>
        public static bool Raycast(Vector3 origin, Vector3 direction, float distance, int layerMask) { return Internal_RaycastTest(origin, direction, distance, layerMask); }
        /// <summary>Whether a ray hits a collider of the default layers (all but Ignore Raycast).</summary>
        public static bool Raycast(Vector3 origin, Vector3 direction, float distance) { return Raycast(origin, direction, distance, kDefaultRaycastLayers); }
        /// <summary>Whether an endless ray hits a collider of the default layers.</summary>
        public static bool Raycast(Vector3 origin, Vector3 direction) { return Raycast(origin, direction, kInfinity, kDefaultRaycastLayers); }

        /// <summary>Casts a ray; hitInfo tells the nearest hit.</summary>
        /// <param name="origin">where it starts</param>
        /// <param name="direction">its direction</param>
        /// <param name="hitInfo">the nearest hit</param>
        /// <param name="distance">its length</param>
        /// <param name="layerMask">the layers it hits</param>
        /// <returns>whether it hit</returns>
        public static bool Raycast(Vector3 origin, Vector3 direction, out RaycastHit hitInfo, float distance, int layerMask)
        {
            return Internal_Raycast(origin, direction, out hitInfo, distance, layerMask);
        }

        /// <summary>Casts a ray against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool Raycast(Vector3 origin, Vector3 direction, out RaycastHit hitInfo, float distance) { return Raycast(origin, direction, out hitInfo, distance, kDefaultRaycastLayers); }
        /// <summary>Casts an endless ray against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool Raycast(Vector3 origin, Vector3 direction, out RaycastHit hitInfo) { return Raycast(origin, direction, out hitInfo, kInfinity, kDefaultRaycastLayers); }
        /// <summary>Whether a ray hits a collider.</summary>
        /// <param name="ray">the ray</param>
        /// <param name="distance">its length</param>
        /// <param name="layerMask">the layers it hits</param>
        /// <returns>whether it hit</returns>
        public static bool Raycast(Ray ray, float distance, int layerMask) { return Raycast(ray.origin, ray.direction, distance, layerMask); }
        /// <summary>Whether a ray hits a collider of the default layers.</summary>
        public static bool Raycast(Ray ray, float distance) { return Raycast(ray, distance, kDefaultRaycastLayers); }
        /// <summary>Whether an endless ray hits a collider of the default layers.</summary>
        public static bool Raycast(Ray ray) { return Raycast(ray, kInfinity, kDefaultRaycastLayers); }
        /// <summary>Casts a ray; hitInfo tells the nearest hit.</summary>
        /// <param name="ray">the ray</param>
        /// <param name="hitInfo">the nearest hit</param>
        /// <param name="distance">its length</param>
        /// <param name="layerMask">the layers it hits</param>
        /// <returns>whether it hit</returns>
        public static bool Raycast(Ray ray, out RaycastHit hitInfo, float distance, int layerMask) { return Raycast(ray.origin, ray.direction, out hitInfo, distance, layerMask); }
        /// <summary>Casts a ray against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool Raycast(Ray ray, out RaycastHit hitInfo, float distance) { return Raycast(ray, out hitInfo, distance, kDefaultRaycastLayers); }
        /// <summary>Casts an endless ray against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool Raycast(Ray ray, out RaycastHit hitInfo) { return Raycast(ray, out hitInfo, kInfinity, kDefaultRaycastLayers); }

        /// <summary>Every hit of a ray, in no set order.</summary>
        /// <param name="origin">where it starts</param>
        /// <param name="direction">its direction</param>
        /// <param name="distance">its length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static RaycastHit[] RaycastAll(Vector3 origin, Vector3 direction, float distance, int layerMask)
        {
            return INTERNAL_CALL_RaycastAll(ref origin, ref direction, distance, layerMask);
        }

        /// <summary>Every hit of a ray against the default layers.</summary>
        public static RaycastHit[] RaycastAll(Vector3 origin, Vector3 direction, float distance)
        {
            return INTERNAL_CALL_RaycastAll(ref origin, ref direction, distance, kDefaultRaycastLayers);
        }

        /// <summary>Every hit of an endless ray against the default layers.</summary>
        public static RaycastHit[] RaycastAll(Vector3 origin, Vector3 direction)
        {
            return INTERNAL_CALL_RaycastAll(ref origin, ref direction, kInfinity, kDefaultRaycastLayers);
        }

        /// <summary>Every hit of a ray, in no set order.</summary>
        /// <param name="ray">the ray</param>
        /// <param name="distance">its length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static RaycastHit[] RaycastAll(Ray ray, float distance, int layerMask) { return RaycastAll(ray.origin, ray.direction, distance, layerMask); }
        /// <summary>Every hit of a ray against the default layers.</summary>
        public static RaycastHit[] RaycastAll(Ray ray, float distance) { return RaycastAll(ray, distance, kDefaultRaycastLayers); }
        /// <summary>Every hit of an endless ray against the default layers.</summary>
        public static RaycastHit[] RaycastAll(Ray ray) { return RaycastAll(ray, kInfinity, kDefaultRaycastLayers); }

        /// <summary>Whether a collider lies on the line between two points.</summary>
        /// <param name="start">the first point</param>
        /// <param name="end">the second point</param>
        /// <param name="layerMask">the layers it hits</param>
        public static bool Linecast(Vector3 start, Vector3 end, int layerMask)
        {
            Vector3 direction = end - start;
            return Raycast(start, direction, direction.magnitude, layerMask);
        }

        /// <summary>Whether a collider of the default layers lies on the line between two points.</summary>
        public static bool Linecast(Vector3 start, Vector3 end) { return Linecast(start, end, kDefaultRaycastLayers); }

        /// <summary>Casts along the line between two points; hitInfo tells the nearest hit.</summary>
        /// <param name="start">the first point</param>
        /// <param name="end">the second point</param>
        /// <param name="hitInfo">the nearest hit</param>
        /// <param name="layerMask">the layers it hits</param>
        public static bool Linecast(Vector3 start, Vector3 end, out RaycastHit hitInfo, int layerMask)
        {
            Vector3 direction = end - start;
            return Raycast(start, direction, out hitInfo, direction.magnitude, layerMask);
        }

        /// <summary>Casts along the line between two points against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool Linecast(Vector3 start, Vector3 end, out RaycastHit hitInfo) { return Linecast(start, end, out hitInfo, kDefaultRaycastLayers); }

        /// <summary>The colliders whose bounds touch a sphere.</summary>
        /// <param name="position">the sphere's centre</param>
        /// <param name="radius">its radius</param>
        /// <param name="layerMask">the layers it finds</param>
        public static Collider[] OverlapSphere(Vector3 position, float radius, int layerMask) { return INTERNAL_CALL_OverlapSphere(ref position, radius, layerMask); }
        /// <summary>The colliders of every layer whose bounds touch a sphere.</summary>
        public static Collider[] OverlapSphere(Vector3 position, float radius) { return INTERNAL_CALL_OverlapSphere(ref position, radius, kAllLayers); }

        /// <summary>Whether a capsule swept along a direction hits a collider.</summary>
        /// <param name="point1">the centre of one end's sphere</param>
        /// <param name="point2">the centre of the other's</param>
        /// <param name="radius">the capsule's radius</param>
        /// <param name="direction">the sweep's direction</param>
        /// <param name="distance">the sweep's length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float distance, int layerMask)
        {
            RaycastHit hitInfo = new RaycastHit();
            return Internal_CapsuleCast(point1, point2, radius, direction, out hitInfo, distance, layerMask);
        }

        /// <summary>Whether a capsule swept along a direction hits a collider of the default layers.</summary>
        public static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float distance)
        {
            return CapsuleCast(point1, point2, radius, direction, distance, kDefaultRaycastLayers);
        }

        /// <summary>Whether a capsule swept endlessly along a direction hits a collider of the default layers.</summary>
        public static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction)
        {
            return CapsuleCast(point1, point2, radius, direction, kInfinity, kDefaultRaycastLayers);
        }

        /// <summary>Sweeps a capsule along a direction; hitInfo tells the nearest hit.</summary>
        /// <param name="point1">the centre of one end's sphere</param>
        /// <param name="point2">the centre of the other's</param>
        /// <param name="radius">the capsule's radius</param>
        /// <param name="direction">the sweep's direction</param>
        /// <param name="hitInfo">the nearest hit</param>
        /// <param name="distance">the sweep's length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, out RaycastHit hitInfo, float distance, int layerMask)
        {
            return Internal_CapsuleCast(point1, point2, radius, direction, out hitInfo, distance, layerMask);
        }

        /// <summary>Sweeps a capsule against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, out RaycastHit hitInfo, float distance)
        {
            return CapsuleCast(point1, point2, radius, direction, out hitInfo, distance, kDefaultRaycastLayers);
        }

        /// <summary>Sweeps a capsule endlessly against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, out RaycastHit hitInfo)
        {
            return CapsuleCast(point1, point2, radius, direction, out hitInfo, kInfinity, kDefaultRaycastLayers);
        }

        /// <summary>Sweeps a sphere along a direction; hitInfo tells the nearest hit.</summary>
        /// <param name="origin">the sphere's start</param>
        /// <param name="radius">its radius</param>
        /// <param name="direction">the sweep's direction</param>
        /// <param name="hitInfo">the nearest hit</param>
        /// <param name="distance">the sweep's length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static bool SphereCast(Vector3 origin, float radius, Vector3 direction, out RaycastHit hitInfo, float distance, int layerMask)
        {
            return Internal_CapsuleCast(origin, origin, radius, direction, out hitInfo, distance, layerMask);
        }

        /// <summary>Sweeps a sphere against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool SphereCast(Vector3 origin, float radius, Vector3 direction, out RaycastHit hitInfo, float distance)
        {
            return SphereCast(origin, radius, direction, out hitInfo, distance, kDefaultRaycastLayers);
        }

        /// <summary>Sweeps a sphere endlessly against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool SphereCast(Vector3 origin, float radius, Vector3 direction, out RaycastHit hitInfo)
        {
            return SphereCast(origin, radius, direction, out hitInfo, kInfinity, kDefaultRaycastLayers);
        }

        /// <summary>Whether a sphere swept along a ray hits a collider.</summary>
        /// <param name="ray">the sweep</param>
        /// <param name="radius">the sphere's radius</param>
        /// <param name="distance">the sweep's length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static bool SphereCast(Ray ray, float radius, float distance, int layerMask)
        {
            RaycastHit hitInfo = new RaycastHit();
            return Internal_CapsuleCast(ray.origin, ray.origin, radius, ray.direction, out hitInfo, distance, layerMask);
        }

        /// <summary>Whether a sphere swept along a ray hits a collider of the default layers.</summary>
        public static bool SphereCast(Ray ray, float radius, float distance) { return SphereCast(ray, radius, distance, kDefaultRaycastLayers); }
        /// <summary>Whether a sphere swept endlessly along a ray hits a collider of the default layers.</summary>
        public static bool SphereCast(Ray ray, float radius) { return SphereCast(ray, radius, kInfinity, kDefaultRaycastLayers); }

        /// <summary>Sweeps a sphere along a ray; hitInfo tells the nearest hit.</summary>
        /// <param name="ray">the sweep</param>
        /// <param name="radius">the sphere's radius</param>
        /// <param name="hitInfo">the nearest hit</param>
        /// <param name="distance">the sweep's length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static bool SphereCast(Ray ray, float radius, out RaycastHit hitInfo, float distance, int layerMask)
        {
            return Internal_CapsuleCast(ray.origin, ray.origin, radius, ray.direction, out hitInfo, distance, layerMask);
        }

        /// <summary>Sweeps a sphere along a ray against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool SphereCast(Ray ray, float radius, out RaycastHit hitInfo, float distance) { return SphereCast(ray, radius, out hitInfo, distance, kDefaultRaycastLayers); }
        /// <summary>Sweeps a sphere endlessly along a ray against the default layers; hitInfo tells the nearest hit.</summary>
        public static bool SphereCast(Ray ray, float radius, out RaycastHit hitInfo) { return SphereCast(ray, radius, out hitInfo, kInfinity, kDefaultRaycastLayers); }

        /// <summary>Every hit of a capsule swept along a direction.</summary>
        /// <param name="point1">the centre of one end's sphere</param>
        /// <param name="point2">the centre of the other's</param>
        /// <param name="radius">the capsule's radius</param>
        /// <param name="direction">the sweep's direction</param>
        /// <param name="distance">the sweep's length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static RaycastHit[] CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float distance, int layerMask)
        {
            return INTERNAL_CALL_CapsuleCastAll(ref point1, ref point2, radius, ref direction, distance, layerMask);
        }

        /// <summary>Every hit of a capsule swept against the default layers.</summary>
        public static RaycastHit[] CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction, float distance)
        {
            return INTERNAL_CALL_CapsuleCastAll(ref point1, ref point2, radius, ref direction, distance, kDefaultRaycastLayers);
        }

        /// <summary>Every hit of a capsule swept endlessly against the default layers.</summary>
        public static RaycastHit[] CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction)
        {
            return INTERNAL_CALL_CapsuleCastAll(ref point1, ref point2, radius, ref direction, kInfinity, kDefaultRaycastLayers);
        }

        /// <summary>Every hit of a sphere swept along a direction.</summary>
        /// <param name="origin">the sphere's start</param>
        /// <param name="radius">its radius</param>
        /// <param name="direction">the sweep's direction</param>
        /// <param name="distance">the sweep's length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static RaycastHit[] SphereCastAll(Vector3 origin, float radius, Vector3 direction, float distance, int layerMask)
        {
            return CapsuleCastAll(origin, origin, radius, direction, distance, layerMask);
        }

        /// <summary>Every hit of a sphere swept against the default layers.</summary>
        public static RaycastHit[] SphereCastAll(Vector3 origin, float radius, Vector3 direction, float distance) { return SphereCastAll(origin, radius, direction, distance, kDefaultRaycastLayers); }
        /// <summary>Every hit of a sphere swept endlessly against the default layers.</summary>
        public static RaycastHit[] SphereCastAll(Vector3 origin, float radius, Vector3 direction) { return SphereCastAll(origin, radius, direction, kInfinity, kDefaultRaycastLayers); }

        /// <summary>Every hit of a sphere swept along a ray.</summary>
        /// <param name="ray">the sweep</param>
        /// <param name="radius">the sphere's radius</param>
        /// <param name="distance">the sweep's length</param>
        /// <param name="layerMask">the layers it hits</param>
        public static RaycastHit[] SphereCastAll(Ray ray, float radius, float distance, int layerMask)
        {
            return CapsuleCastAll(ray.origin, ray.origin, radius, ray.direction, distance, layerMask);
        }

        /// <summary>Every hit of a sphere swept along a ray against the default layers.</summary>
        public static RaycastHit[] SphereCastAll(Ray ray, float radius, float distance) { return SphereCastAll(ray, radius, distance, kDefaultRaycastLayers); }
        /// <summary>Every hit of a sphere swept endlessly along a ray against the default layers.</summary>
        public static RaycastHit[] SphereCastAll(Ray ray, float radius) { return SphereCastAll(ray, radius, kInfinity, kDefaultRaycastLayers); }

        /// <summary>Whether a sphere overlaps a collider.</summary>
        /// <param name="position">the centre</param>
        /// <param name="radius">the radius</param>
        /// <param name="layerMask">the layers it finds</param>
        public static bool CheckSphere(Vector3 position, float radius, int layerMask) { return INTERNAL_CALL_CheckSphere(ref position, radius, layerMask); }
        /// <summary>Whether a sphere overlaps a collider of the default layers.</summary>
        public static bool CheckSphere(Vector3 position, float radius) { return INTERNAL_CALL_CheckSphere(ref position, radius, kDefaultRaycastLayers); }

        /// <summary>Whether a capsule overlaps a collider.</summary>
        /// <param name="start">the centre of one end's sphere</param>
        /// <param name="end">the centre of the other's</param>
        /// <param name="radius">the radius</param>
        /// <param name="layerMask">the layers it finds</param>
        public static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int layerMask) { return INTERNAL_CALL_CheckCapsule(ref start, ref end, radius, layerMask); }
        /// <summary>Whether a capsule overlaps a collider of the default layers.</summary>
        public static bool CheckCapsule(Vector3 start, Vector3 end, float radius) { return INTERNAL_CALL_CheckCapsule(ref start, ref end, radius, kDefaultRaycastLayers); }

        /// <summary>Makes two colliders pass through each other.</summary>
        /// <param name="collider1">one collider</param>
        /// <param name="collider2">the other</param>
        public static void IgnoreCollision(Collider collider1, Collider collider2) { IgnoreCollision(collider1, collider2, true); }

        /// <summary>Makes the colliders of two layers pass through each other.</summary>
        /// <param name="layer1">one layer</param>
        /// <param name="layer2">the other</param>
        public static void IgnoreLayerCollision(int layer1, int layer2) { IgnoreLayerCollision(layer1, layer2, true); }
    }
}

using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>How far a skinned cloth's vertex may leave its skinned place.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct ClothSkinningCoefficient
    {
        /// <summary>The largest distance from the skinned place.</summary>
        public float maxDistance;
        /// <summary>How the distance bends the sphere that limits the vertex.</summary>
        public float maxDistanceBias;
        /// <summary>The radius of the vertex's collision sphere.</summary>
        public float collisionSphereRadius;
        /// <summary>How far the collision sphere stands from the skinned place.</summary>
        public float collisionSphereDistance;
    }
}

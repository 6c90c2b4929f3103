using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Frustum planes and bounds tests.</summary>
    public sealed partial class GeometryUtility
    {
        /// <summary>The six planes of a camera's frustum.</summary>
        /// <param name="camera">the camera</param>
        public static Plane[] ExtractFrustumPlanes(Camera camera)
        {
            return ExtractFrustumPlanes(camera.projectionMatrix * camera.worldToCameraMatrix);
        }

        /// <summary>The six planes of the frustum of a world-to-projection matrix.</summary>
        /// <param name="worldToProjectionMatrix">the matrix</param>
        public static Plane[] ExtractFrustumPlanes(Matrix4x4 worldToProjectionMatrix)
        {
            Plane[] planes = new Plane[6];
            INTERNAL_CALL_Internal_ExtractPlanes(planes, ref worldToProjectionMatrix);
            return planes;
        }

        /// <summary>Whether a box lies inside or crosses the planes.</summary>
        /// <param name="planes">the planes</param>
        /// <param name="bounds">the box</param>
        public static bool TestPlanesAABB(Plane[] planes, Bounds bounds)
        {
            return INTERNAL_CALL_TestPlanesAABB(planes, ref bounds);
        }
    }
}

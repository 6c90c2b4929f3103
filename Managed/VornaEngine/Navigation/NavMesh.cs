using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The baked navigation mesh of the scene and queries on it.</summary>
    public sealed partial class NavMesh : Object
    {
        /// <summary>Traces a straight walk over the mesh; true when something blocks it before the target.</summary>
        /// <param name="sourcePosition">where the walk starts</param>
        /// <param name="targetPosition">where it heads</param>
        /// <param name="hit">where it stopped and why</param>
        /// <param name="passableMask">the area layers it may cross</param>
        /// <returns>true when blocked</returns>
        public static bool Raycast(Vector3 sourcePosition, Vector3 targetPosition, out NavMeshHit hit, int passableMask)
        {
            return INTERNAL_CALL_Raycast(ref sourcePosition, ref targetPosition, out hit, passableMask);
        }

        /// <summary>Finds a path between two points into the given path; a null path throws NullReferenceException.</summary>
        /// <param name="sourcePosition">the start</param>
        /// <param name="targetPosition">the end</param>
        /// <param name="passableMask">the area layers it may cross</param>
        /// <param name="path">filled with the path found</param>
        /// <returns>whether a path was found</returns>
        public static bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int passableMask, NavMeshPath path)
        {
            path.ClearCorners();
            return CalculatePathInternal(sourcePosition, targetPosition, passableMask, path);
        }

        static bool CalculatePathInternal(Vector3 sourcePosition, Vector3 targetPosition, int passableMask, NavMeshPath path)
        {
            return INTERNAL_CALL_CalculatePathInternal(ref sourcePosition, ref targetPosition, passableMask, path);
        }

        /// <summary>Finds the mesh edge nearest to a point.</summary>
        /// <param name="sourcePosition">the point</param>
        /// <param name="hit">the edge point, its normal and distance</param>
        /// <param name="passableMask">the area layers considered</param>
        /// <returns>whether an edge was found</returns>
        public static bool FindClosestEdge(Vector3 sourcePosition, out NavMeshHit hit, int passableMask)
        {
            return INTERNAL_CALL_FindClosestEdge(ref sourcePosition, out hit, passableMask);
        }

        /// <summary>Finds the nearest point of the mesh within a distance.</summary>
        /// <param name="sourcePosition">the point</param>
        /// <param name="hit">the point found</param>
        /// <param name="maxDistance">how far to look</param>
        /// <param name="allowedMask">the area layers considered</param>
        /// <returns>whether a point was found</returns>
        public static bool SamplePosition(Vector3 sourcePosition, out NavMeshHit hit, float maxDistance, int allowedMask)
        {
            return INTERNAL_CALL_SamplePosition(ref sourcePosition, out hit, maxDistance, allowedMask);
        }
    }
}

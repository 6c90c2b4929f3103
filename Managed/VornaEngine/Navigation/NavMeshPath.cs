using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A path over the navigation mesh, as corners.</summary>
    public sealed partial class NavMeshPath
    {
        // The engine's path record; the first field, 0 after it is released.
        internal IntPtr nativePath;
        internal Vector3[] cornersCache;

        /// <summary>Frees the engine path.</summary>
        ~NavMeshPath()
        {
            DestroyNavMeshPath();
        }

        /// <summary>The corners of the path, from start to end.</summary>
        public Vector3[] corners
        {
            get
            {
                CalculateCorners();
                return cornersCache;
            }
        }

        void CalculateCorners()
        {
            if (cornersCache == null)
                cornersCache = CalculateCornersInternal();
        }

        internal void ClearCorners()
        {
            cornersCache = null;
        }
    }
}

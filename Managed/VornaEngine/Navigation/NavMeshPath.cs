using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class NavMeshPath
    {
        // The engine's path record; the first field, 0 after it is released.
        internal IntPtr nativePath;
        internal Vector3[] cornersCache;

        ~NavMeshPath()
        {
            DestroyNavMeshPath();
        }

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

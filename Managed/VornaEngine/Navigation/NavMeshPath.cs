using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class NavMeshPath
    {
        // The engine's path record; the first field, 0 after it is released.
        internal IntPtr nativePath;
        internal Vector3[] cornersCache;

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern NavMeshPath();

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void DestroyNavMeshPath();

        ~NavMeshPath()
        {
            DestroyNavMeshPath();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Vector3[] CalculateCornersInternal();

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

        public extern NavMeshPathStatus status { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}

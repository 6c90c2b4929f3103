using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class Resources
    {
        // Every loaded object of the type, hidden ones included.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfTypeAll(Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object GetBuiltinResource(Type type, string path);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void UnloadAsset(Object assetToUnload);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Object LoadAssetAtPath(string assetPath, Type type);
    }

    public partial class ScriptableObject
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_SetDirty(ScriptableObject self);

        public void SetDirty()
        {
            INTERNAL_CALL_SetDirty(this);
        }
    }
}

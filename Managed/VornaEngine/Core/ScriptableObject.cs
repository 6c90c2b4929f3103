using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class ScriptableObject : Object
    {
        // An object made with "new" gets its engine object here, with a warning.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern ScriptableObject();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern ScriptableObject CreateInstance(string className);

        public static ScriptableObject CreateInstance(Type type)
        {
            return CreateInstanceFromType(type);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern ScriptableObject CreateInstanceFromType(Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_SetDirty(ScriptableObject self);

        public void SetDirty()
        {
            INTERNAL_CALL_SetDirty(this);
        }

        public static T CreateInstance<T>() where T : ScriptableObject
        {
            return (T)CreateInstance(typeof(T));
        }
    }
}

using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class ScriptableObject : Object
    {
        public static ScriptableObject CreateInstance(Type type)
        {
            return CreateInstanceFromType(type);
        }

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

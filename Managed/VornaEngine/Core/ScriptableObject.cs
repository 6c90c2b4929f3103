using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A script object that is not on a game object: data that lives as an asset.</summary>
    public partial class ScriptableObject : Object
    {
        /// <summary>A new object of the script type.</summary>
        /// <param name="type">a ScriptableObject type</param>
        public static ScriptableObject CreateInstance(Type type)
        {
            return CreateInstanceFromType(type);
        }

        /// <summary>Marks the object changed, to be saved.</summary>
        public void SetDirty()
        {
            INTERNAL_CALL_SetDirty(this);
        }

        /// <summary>A new object of the script type.</summary>
        /// <typeparam name="T">a ScriptableObject type</typeparam>
        public static T CreateInstance<T>() where T : ScriptableObject
        {
            return (T)CreateInstance(typeof(T));
        }
    }
}

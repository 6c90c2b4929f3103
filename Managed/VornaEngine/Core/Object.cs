using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Base of every engine-object wrapper; the engine writes both fields when it binds the wrapper.
    public partial class Object
    {
        private int instanceID;
        private IntPtr cachedNativePointer;

        public override bool Equals(object o)
        {
            return CompareBaseObjects(this, o as Object);
        }

        public override int GetHashCode()
        {
            return instanceID;
        }

        // Valid on a wrapper whose engine object is gone.
        public int GetInstanceID()
        {
            return instanceID;
        }

        public static implicit operator bool(Object exists)
        {
            return !CompareBaseObjects(exists, null);
        }

        public static bool operator ==(Object x, Object y)
        {
            return CompareBaseObjects(x, y);
        }

        public static bool operator !=(Object x, Object y)
        {
            return !CompareBaseObjects(x, y);
        }

        public static Object Instantiate(Object original, Vector3 position, Quaternion rotation)
        {
            CheckNullArgument(original, EngineTexts.InstantiateNullWithPlacement);
            return Internal_InstantiateSingle(original, position, rotation);
        }

        public static Object Instantiate(Object original)
        {
            CheckNullArgument(original, EngineTexts.InstantiateNull);
            return Internal_CloneSingle(original);
        }

        static Object Internal_InstantiateSingle(Object data, Vector3 pos, Quaternion rot)
        {
            return INTERNAL_CALL_Internal_InstantiateSingle(data, ref pos, ref rot);
        }

        // Only a null reference fails here; a dead wrapper fails in the engine.
        static void CheckNullArgument(object arg, string message)
        {
            if (arg == null)
                throw new ArgumentException(message);
        }

        public static void Destroy(Object obj)
        {
            Destroy(obj, 0.0f);
        }

        public static void DestroyObject(Object obj)
        {
            DestroyObject(obj, 0.0f);
        }

        public static void DestroyImmediate(Object obj)
        {
            DestroyImmediate(obj, false);
        }

        public static Object FindObjectOfType(Type type)
        {
            Object[] objects = FindObjectsOfType(type);
            if (objects.Length > 0)
                return objects[0];
            return null;
        }

        public static Object[] FindObjectsOfTypeAll(Type type)
        {
            return Resources.FindObjectsOfTypeAll(type);
        }
    }
}

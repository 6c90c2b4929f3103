using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Base of every engine-object wrapper; the engine writes both fields when it binds the wrapper.
    /// <summary>The base of every engine object: game objects, components and assets.</summary>
    public partial class Object
    {
        private int instanceID;
        private IntPtr cachedNativePointer;

        /// <summary>Whether the object is the same engine object.</summary>
        /// <param name="o">the object compared</param>
        public override bool Equals(object o)
        {
            return CompareBaseObjects(this, o as Object);
        }

        /// <summary>The hash of the object's instance id.</summary>
        public override int GetHashCode()
        {
            return instanceID;
        }

        // Valid on a wrapper whose engine object is gone.
        /// <summary>The object's instance id, unique while it lives; also valid on a wrapper whose engine object is gone.</summary>
        public int GetInstanceID()
        {
            return instanceID;
        }

        /// <summary>Whether the object is alive: not null and not destroyed.</summary>
        /// <param name="exists">the object</param>
        public static implicit operator bool(Object exists)
        {
            return !CompareBaseObjects(exists, null);
        }

        /// <summary>Whether both are the same engine object; a destroyed object equals null.</summary>
        /// <param name="x">an object</param>
        /// <param name="y">another object</param>
        public static bool operator ==(Object x, Object y)
        {
            return CompareBaseObjects(x, y);
        }

        /// <summary>Whether the two are different engine objects.</summary>
        /// <param name="x">an object</param>
        /// <param name="y">another object</param>
        public static bool operator !=(Object x, Object y)
        {
            return !CompareBaseObjects(x, y);
        }

        /// <summary>Copies an object, placed and turned; throws ArgumentException for a null original.</summary>
        /// <param name="original">the object to copy</param>
        /// <param name="position">where the copy goes</param>
        /// <param name="rotation">how it is turned</param>
        /// <returns>the copy</returns>
        public static Object Instantiate(Object original, Vector3 position, Quaternion rotation)
        {
            CheckNullArgument(original, EngineTexts.InstantiateNullWithPlacement);
            return Internal_InstantiateSingle(original, position, rotation);
        }

        /// <summary>Copies an object; throws ArgumentException for a null original.</summary>
        /// <param name="original">the object to copy</param>
        /// <returns>the copy</returns>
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

        /// <summary>Destroys an object at the end of the frame.</summary>
        /// <param name="obj">the object, a game object, component or asset</param>
        public static void Destroy(Object obj)
        {
            Destroy(obj, 0.0f);
        }

        /// <summary>Destroys an object at the end of the frame.</summary>
        /// <param name="obj">the object, a game object, component or asset</param>
        public static void DestroyObject(Object obj)
        {
            DestroyObject(obj, 0.0f);
        }

        /// <summary>Destroys an object at once; an asset is not destroyed this way.</summary>
        /// <param name="obj">the object</param>
        public static void DestroyImmediate(Object obj)
        {
            DestroyImmediate(obj, false);
        }

        /// <summary>The first loaded active object of the type, or null.</summary>
        /// <param name="type">the type</param>
        public static Object FindObjectOfType(Type type)
        {
            Object[] objects = FindObjectsOfType(type);
            if (objects.Length > 0)
                return objects[0];
            return null;
        }

        /// <summary>Every loaded object of the type, assets and inactive objects too.</summary>
        /// <param name="type">the type</param>
        public static Object[] FindObjectsOfTypeAll(Type type)
        {
            return Resources.FindObjectsOfTypeAll(type);
        }
    }
}

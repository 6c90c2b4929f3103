using System;
using System.Runtime.CompilerServices;
using VornaEngine;

namespace ExportScripts
{
    // The test's recording call and the engine natives under the test scripts' names.
    public static class Engine
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Log(string text);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Destroy(VornaEngine.Object target, float delay);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void DestroyImmediate(VornaEngine.Object target);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void CreateGameObject(GameObject self, string name);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Component AddComponentOfType(GameObject gameObject, Type type);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Component AddComponentNamed(GameObject gameObject, string className);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern GameObject CreatePrimitive(int type);

        public static GameObject Spawn(string name)
        {
            // A wrapper the managed constructor has not bound yet.
            GameObject gameObject = (GameObject)System.Runtime.Serialization.FormatterServices.GetUninitializedObject(typeof(GameObject));
            CreateGameObject(gameObject, name);
            return gameObject;
        }

        public static Component AddOfType(GameObject gameObject, Type type) { return AddComponentOfType(gameObject, type); }
        public static Component AddNamed(GameObject gameObject, string className) { return AddComponentNamed(gameObject, className); }
        public static Type TypeOfGenericInstance() { return typeof(GenericScript<int>); }

        // The exception an action throws, "none" without one.
        public static string Caught(Action action)
        {
            try
            {
                action();
            }
            catch (Exception e)
            {
                return e.GetType().FullName;
            }
            return "none";
        }

        public static string CreateWithoutWrapper()
        {
            return Caught(() => CreateGameObject(null, "Orphan"));
        }

        public static string AddToDestroyed(GameObject gameObject)
        {
            return Caught(() => AddComponentNamed(gameObject, "Camera"));
        }
    }

    public class Mover : MonoBehaviour
    {
        public int speed = 3;
        public string label = "mover";
        void Awake() { Engine.Log("Mover.Awake " + speed + " " + label); }
    }

    [ComponentRequirement(typeof(Camera))]
    public class NeedsCamera : MonoBehaviour
    {
        void Awake() { Engine.Log("NeedsCamera.Awake"); }
    }

    [ComponentRequirement(typeof(Mover), typeof(Camera))]
    public class NeedsMoverAndCamera : MonoBehaviour
    {
    }

    public class Fresh : MonoBehaviour
    {
    }

    public abstract class AbstractScript : MonoBehaviour
    {
    }

    public class GenericScript<T> : MonoBehaviour
    {
    }

    public class NotAScript
    {
    }

    // Destroys itself from script: immediately, or with the delay it is told.
    public class SelfDestroyer : MonoBehaviour
    {
        public float delay = -1.0f;
        public bool destroyGameObject;
        public GameObject owner;

        void Update()
        {
            Engine.Log("SelfDestroyer.Update");
            VornaEngine.Object target = destroyGameObject ? (VornaEngine.Object)owner : this;
            if (delay < 0.0f)
                Engine.DestroyImmediate(target);
            else
                Engine.Destroy(target, delay);
        }

        void OnDisable() { Engine.Log("SelfDestroyer.OnDisable"); }
        void OnDestroy() { Engine.Log("SelfDestroyer.OnDestroy"); }
    }

    public class InvokesThroughTheEngine : MonoBehaviour
    {
        void Awake()
        {
            Invoke("Later", 5.0f);
            Engine.Log("IsInvoking " + IsInvoking("Later"));
        }

        void Later() { }
    }

    public class Counter : ScriptableObject
    {
        public int count = 1;
        public string note = "fresh";
    }
}

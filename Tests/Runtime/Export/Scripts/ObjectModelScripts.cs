using System;
using System.Runtime.CompilerServices;
using VornaEngine;

namespace ExportScripts
{
    // Calls of the engine API's object model, as scripts make them; each answers with a text.
    public static class ObjectModel
    {
        // The enabled switch under byte-wide test names, to pass booleans other than 0 and 1.
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void SetEnabledRaw(Behaviour behaviour, byte value);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern byte GetEnabledRaw(Behaviour behaviour);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool CompareBaseObjects(VornaEngine.Object a, VornaEngine.Object b);

        // "null", the result's text, or "Namespace.Class|message" of the exception.
        public static string Outcome(Func<object> call)
        {
            try
            {
                object result = call();
                if (result == null)
                    return "null";
                if (result is bool)
                    return (bool)result ? "true" : "false";
                return result.ToString();
            }
            catch (Exception e)
            {
                // Private members are reached through reflection, which wraps what they throw.
                if (e is System.Reflection.TargetInvocationException && e.InnerException != null)
                    e = e.InnerException;
                return e.GetType().FullName + "|" + e.Message;
            }
        }

        public static string Do(Action call)
        {
            return Outcome(() => { call(); return "done"; });
        }

        public static GameObject OnComponentObject(Component component, string call) { return call == "gameObject" ? component.gameObject : null; }
        public static bool Equal(VornaEngine.Object a, VornaEngine.Object b) { return CompareBaseObjects(a, b); }

        public static GameObject NewDefault() { return new GameObject(); }
        public static GameObject NewNamed(string name) { return new GameObject(name); }
        public static Component AddNamed(GameObject gameObject, string name) { return gameObject.AddComponent(name); }
        public static GameObject Primitive(int type) { return GameObject.CreatePrimitive((PrimitiveType)type); }
        public static GameObject Find(string path) { return GameObject.Find(path); }
        public static string SetLayer(GameObject gameObject, int layer) { return Do(() => gameObject.layer = layer); }

        // Every call of a component that reaches the engine, by a short name.
        public static string OnComponent(Component component, string call)
        {
            switch (call)
            {
                case "CompareTag Nope": return Outcome(() => component.CompareTag("Nope"));
                case "CompareTag Player": return Outcome(() => component.CompareTag("Player"));
                case "get_name": return Outcome(() => component.name);
                case "set_name": return Do(() => component.name = "Renamed");
                case "ToString": return Outcome(() => component.ToString());
                case "get_tag": return Outcome(() => component.tag);
                case "set_tag Player": return Do(() => component.tag = "Player");
                case "set_tag Nope": return Do(() => component.tag = "Nope");
                case "get_gameObject": return Outcome(() => component.gameObject);
                case "get_transform": return Outcome(() => component.transform);
                case "get_collider": return Outcome(() => component.collider);
                case "get_light": return Outcome(() => component.light);
                case "get_camera": return Outcome(() => component.camera);
                case "get_active": return Outcome(() => component.active);
                case "set_active false": return Do(() => component.active = false);
                case "GetComponent Collider": return Outcome(() => component.GetComponent(typeof(Collider)));
                case "GetComponents Behaviour": return Outcome(() => Describe(component.GetComponents(typeof(Behaviour))));
                case "GetComponentsWithCorrectReturnType Light": return Outcome(() => TypedComponents(component, typeof(Light)));
                case "SendMessage": return Do(() => component.SendMessage("Hear", "from component", 0));
                case "SendMessageUpwards": return Do(() => component.SendMessageUpwards("Hear", "upwards", 0));
                case "BroadcastMessage": return Do(() => component.BroadcastMessage("Hear", "broadcast", 0));
                case "get_hideFlags": return Outcome(() => (int)component.hideFlags);
                case "set_hideFlags 2": return Do(() => component.hideFlags = (HideFlags)2);
                case "Destroy": return Do(() => VornaEngine.Object.Destroy(component, 0.0f));
                case "DestroyImmediate": return Do(() => VornaEngine.Object.DestroyImmediate(component, true));
                case "DontDestroyOnLoad": return Do(() => VornaEngine.Object.DontDestroyOnLoad(component));
            }
            return "unknown call " + call;
        }

        public static string OnGameObject(GameObject gameObject, string call)
        {
            switch (call)
            {
                case "CompareTag Nope": return Outcome(() => gameObject.CompareTag("Nope"));
                case "CompareTag Player": return Outcome(() => gameObject.CompareTag("Player"));
                case "get_tag": return Outcome(() => gameObject.tag);
                case "set_tag Nope": return Do(() => gameObject.tag = "Nope");
                case "set_tag Player": return Do(() => gameObject.tag = "Player");
                case "get_layer": return Outcome(() => gameObject.layer);
                case "get_active": return Outcome(() => gameObject.active);
                case "set_active false": return Do(() => gameObject.active = false);
                case "set_active true": return Do(() => gameObject.active = true);
                case "SetActiveRecursively false": return Do(() => gameObject.SetActiveRecursively(false));
                case "set_isStatic true": return Do(() => gameObject.isStatic = true);
                case "get_isStatic": return Outcome(() => gameObject.isStatic);
                case "get_isStaticBatchable": return Outcome(() => gameObject.isStaticBatchable);
                case "get_transform": return Outcome(() => gameObject.transform);
                case "get_collider": return Outcome(() => gameObject.collider);
                case "get_light": return Outcome(() => gameObject.light);
                case "get_camera": return Outcome(() => gameObject.camera);
                case "get_rigidbody": return Outcome(() => gameObject.rigidbody);
                case "GetComponent Collider": return Outcome(() => gameObject.GetComponent(typeof(Collider)));
                case "GetComponent Mover": return Outcome(() => gameObject.GetComponent(typeof(Mover)));
                case "GetComponentByName BoxCollider": return Outcome(() => ByName(gameObject, "BoxCollider"));
                case "GetComponentByName Mover": return Outcome(() => ByName(gameObject, "Mover"));
                case "GetComponentByName Nothing": return Outcome(() => ByName(gameObject, "Nothing"));
                case "SendMessage": return Do(() => gameObject.SendMessage("Hear", "from game object", 0));
                case "SendMessageUpwards": return Do(() => gameObject.SendMessageUpwards("Hear", "upwards", 0));
                case "BroadcastMessage": return Do(() => gameObject.BroadcastMessage("Hear", "broadcast", 0));
                case "StopAnimation": return Do(() => gameObject.StopAnimation());
                case "PlayAnimation": return Do(() => gameObject.PlayAnimation(null));
                case "SampleAnimation": return Do(() => gameObject.SampleAnimation(null, 0.0f));
                case "get_name": return Outcome(() => gameObject.name);
            }
            return "unknown call " + call;
        }

        static string TypedComponents(Component component, Type type)
        {
            Array found = (Array)typeof(Component).GetMethod("GetComponentsWithCorrectReturnType", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance)
                .Invoke(component, new object[] { type });
            return found.GetType().GetElementType().Name + ":" + Describe(found);
        }

        static Component ByName(GameObject gameObject, string name)
        {
            return (Component)typeof(GameObject).GetMethod("GetComponentByName", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance)
                .Invoke(gameObject, new object[] { name });
        }

        // Through reflection: the managed member of the array search is private to the engine API.
        public static string ComponentsInternal(GameObject gameObject, Type type, bool typedArray, bool recursive, bool includeInactive)
        {
            Array found = (Array)typeof(GameObject).GetMethod("GetComponentsInternal", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance)
                .Invoke(gameObject, new object[] { type, typedArray, recursive, includeInactive });
            return found.GetType().GetElementType().Name + ":" + Describe(found);
        }

        public static string Describe(Array objects)
        {
            if (objects == null)
                return "null";
            string text = "[";
            for (int i = 0; i < objects.Length; i++)
                text += (i > 0 ? ", " : "") + (objects.GetValue(i) == null ? "null" : objects.GetValue(i).ToString());
            return text + "]";
        }

        public static string TagSearch(string tag)
        {
            return Outcome(() => GameObject.FindGameObjectWithTag(tag)) + " / " + Outcome(() => Describe(GameObject.FindGameObjectsWithTag(tag)));
        }

        public static GameObject[] FindGameObjectsWithTagArray(string tag) { return GameObject.FindGameObjectsWithTag(tag); }

        public static VornaEngine.Object[] FindAll(Type type) { return VornaEngine.Object.FindObjectsOfType(type); }
        public static VornaEngine.Object[] FindScene(Type type) { return VornaEngine.Object.FindSceneObjectsOfType(type); }
        public static VornaEngine.Object[] FindIncludingAssets(Type type) { return VornaEngine.Object.FindObjectsOfTypeIncludingAssets(type); }

        public static string Clone(VornaEngine.Object source)
        {
            return Outcome(() => typeof(VornaEngine.Object).GetMethod("Internal_CloneSingle", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Static)
                .Invoke(null, new object[] { source }));
        }

        public static VornaEngine.Object InstantiateAt(VornaEngine.Object source, Vector3 position)
        {
            Quaternion rotation = new Quaternion(0, 0, 0, 1);
            object[] arguments = { source, position, rotation };
            return (VornaEngine.Object)typeof(VornaEngine.Object).GetMethod("INTERNAL_CALL_Internal_InstantiateSingle", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Static)
                .Invoke(null, arguments);
        }

        // Transforms.
        public static string OnTransform(Transform transform, string call)
        {
            switch (call)
            {
                case "GetChild -1": return Outcome(() => transform.GetChild(-1));
                case "GetChild count": return Outcome(() => transform.GetChild(transform.childCount));
                case "GetChild 0": return Outcome(() => transform.GetChild(0));
                case "GetChildCount": return Outcome(() => transform.GetChildCount());
                case "childCount": return Outcome(() => transform.childCount);
                case "DetachChildren": return Do(() => transform.DetachChildren());
                case "get_parent": return Outcome(() => transform.parent);
                case "get_root": return Outcome(() => transform.root);
                case "get_position": return Outcome(() => Text(transform.position));
                case "IsChildOf null": return Outcome(() => transform.IsChildOf(null));
            }
            return "unknown call " + call;
        }

        public static string Text(Vector3 v) { return v.x.ToString("R") + " " + v.y.ToString("R") + " " + v.z.ToString("R"); }

        public static string SetParent(Transform transform, Transform parent) { return Do(() => transform.parent = parent); }
        public static string FindBelow(Transform transform, string path) { return Outcome(() => transform.Find(path)); }
        public static bool IsChildOf(Transform transform, Transform parent) { return transform.IsChildOf(parent); }

        public static Vector3 EulerRoundTrip(Transform transform, Vector3 angles)
        {
            transform.localEulerAngles = angles;
            return transform.localEulerAngles;
        }

        public static void Place(Transform transform, Vector3 position, Vector3 scale)
        {
            transform.position = position;
            transform.localScale = scale;
        }

        public static Vector3 Position(Transform transform) { return transform.position; }
        public static Quaternion Rotation(Transform transform) { return transform.rotation; }
        public static void SetRotation(Transform transform, Quaternion rotation) { transform.rotation = rotation; }
        public static void LookAt(Transform transform, Vector3 target, Vector3 up) { transform.LookAt(target, up); }
        public static Vector3 Forward(Transform transform) { return transform.TransformDirection(new Vector3(0, 0, 1)); }
        public static Vector3 PointRoundTrip(Transform transform, Vector3 point) { return transform.InverseTransformPoint(transform.TransformPoint(point)); }
        public static Vector3 LocalPoint(Transform transform, Vector3 point) { return transform.TransformPoint(point); }
        public static Vector3 LossyScale(Transform transform) { return transform.lossyScale; }
        public static Matrix4x4 LocalToWorld(Transform transform) { return transform.localToWorldMatrix; }
        public static Matrix4x4 WorldToLocal(Transform transform) { return transform.worldToLocalMatrix; }
        public static void RotateAround(Transform transform, Vector3 axis, float radians) { transform.RotateAround(axis, radians); }
        public static void RotateAroundLocal(Transform transform, Vector3 axis, float radians) { transform.RotateAroundLocal(axis, radians); }

        // Behaviours.
        public static string Enabled(Behaviour behaviour) { return Outcome(() => behaviour.enabled); }
        public static string SetEnabled(Behaviour behaviour, bool value) { return Do(() => behaviour.enabled = value); }
        public static string DestroyAndRead(Behaviour behaviour)
        {
            VornaEngine.Object.Destroy(behaviour, 0.0f);
            return Outcome(() => behaviour.enabled);
        }
        public static string DestroyLater(VornaEngine.Object target, float delay) { return Do(() => VornaEngine.Object.Destroy(target, delay)); }
        public static string DestroyObjectLater(VornaEngine.Object target, float delay) { return Do(() => VornaEngine.Object.DestroyObject(target, delay)); }

        // Text assets.
        public static string TextOf(TextAsset asset) { return Outcome(() => asset.text); }
        public static byte[] Bytes(TextAsset asset) { return asset.bytes; }
        public static string BytesLength(TextAsset asset) { return Outcome(() => asset.bytes.Length); }
        // Whether ToString is the text, and whether two reads of the bytes are two arrays with one content.
        public static string ReadTwice(TextAsset asset)
        {
            byte[] first = asset.bytes, second = asset.bytes;
            bool equal = first.Length == second.Length;
            for (int i = 0; equal && i < first.Length; i++)
                equal = first[i] == second[i];
            return (asset.ToString() == asset.text) + " " + !ReferenceEquals(first, second) + " " + equal;
        }
        public static string StopRebuilds() { return Do(() => ProceduralMaterial.StopRebuilds()); }
    }

    // Records the script messages it receives.
    public class Listener : MonoBehaviour
    {
        void Hear(string text) { Engine.Log(name + " heard " + text); }
    }
}

namespace Game
{
    public class Probe : MonoBehaviour
    {
    }
}

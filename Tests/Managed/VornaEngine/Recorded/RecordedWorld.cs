using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineRecordedTests
{
    // Keys managed objects by identity: the engine wrappers' own equality is what is under test.
    sealed class ByReference : IEqualityComparer<object>
    {
        public new bool Equals(object x, object y) { return ReferenceEquals(x, y); }
        public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
    }

    // What the recorders answer: wrappers made alive, game objects with their components and
    // transforms with their children; and the log of the calls they received.
    static class World
    {
        [return: MarshalAs(UnmanagedType.U1)]
        delegate bool Compare(IntPtr x, IntPtr y);
        delegate int Count(IntPtr self);
        delegate IntPtr ChildAt(IntPtr self, int index);

        // The engine's rule on its wrappers: a dead side counts as null; alive sides compare IDs.
        [RecordedCall("VornaEngine.Object::CompareBaseObjects")]
        static readonly Compare CompareBaseObjects = (x, y) =>
        {
            object a = RecordedCalls.ObjectAt(x), b = RecordedCalls.ObjectAt(y);
            Record("CompareBaseObjects", a, b);
            bool aNull = !IsAlive(a), bNull = !IsAlive(b);
            if (aNull || bNull)
                return aNull && bNull;
            return ((VornaEngine.Object)a).GetInstanceID() == ((VornaEngine.Object)b).GetInstanceID();
        };

        [RecordedCall("VornaEngine.Transform::get_childCount")]
        static readonly Count ChildCount = self => { Record("childCount"); return Children[RecordedCalls.ObjectAt(self)].Count; };

        [RecordedCall("VornaEngine.Transform::GetChild")]
        static readonly ChildAt GetChild = (self, index) =>
        {
            Record("GetChild", index);
            List<Transform> children = Children[RecordedCalls.ObjectAt(self)];
            return Return(index >= 0 && index < children.Count ? children[index] : null);
        };

        public static readonly List<string> Calls = new List<string>();
        public static readonly Dictionary<object, bool> Alive = new Dictionary<object, bool>(new ByReference());
        public static readonly Dictionary<object, bool> Active = new Dictionary<object, bool>(new ByReference());
        public static readonly Dictionary<object, List<Component>> Components = new Dictionary<object, List<Component>>(new ByReference());
        public static readonly Dictionary<object, Transform> TransformOf = new Dictionary<object, Transform>(new ByReference());
        public static readonly Dictionary<object, GameObject> GameObjectOf = new Dictionary<object, GameObject>(new ByReference());
        public static readonly Dictionary<object, List<Transform>> Children = new Dictionary<object, List<Transform>>(new ByReference());
        // Kept so that a returned reference stays valid while the caller holds it.
        public static readonly List<object> Returned = new List<object>();

        static int nextID = 1000;

        public static void Reset()
        {
            Calls.Clear();
            Alive.Clear();
            Active.Clear();
            Components.Clear();
            TransformOf.Clear();
            GameObjectOf.Clear();
            Children.Clear();
            Returned.Clear();
        }

        public static T Make<T>(bool alive) where T : VornaEngine.Object, new()
        {
            T wrapper = new T();
            SetInstanceID(wrapper, nextID++);
            if (alive)
                Alive[wrapper] = true;
            return wrapper;
        }

        public static void SetInstanceID(VornaEngine.Object wrapper, int id)
        {
            typeof(VornaEngine.Object).GetField("instanceID", BindingFlags.NonPublic | BindingFlags.Instance).SetValue(wrapper, id);
        }

        public static bool IsAlive(object wrapper)
        {
            return wrapper != null && Alive.ContainsKey(wrapper);
        }

        public static IntPtr Return(object value)
        {
            if (value == null)
                return IntPtr.Zero;
            Returned.Add(value);
            return RecordedCalls.AddressOf(value);
        }

        public static string Name(object value)
        {
            if (value == null)
                return "null";
            VornaEngine.Object wrapper = value as VornaEngine.Object;
            if ((object)wrapper != null)
                return "#" + wrapper.GetInstanceID();
            return value.ToString();
        }

        public static void Record(string call, params object[] arguments)
        {
            if (arguments.Length == 0)
            {
                Calls.Add(call);
                return;
            }
            Calls.Add(call + "(" + string.Join(", ", Array.ConvertAll(arguments, Name)) + ")");
        }

        // A game object with its transform, active or not, with components of the given types.
        public static GameObject MakeGameObject(bool active, Transform parent, params Component[] components)
        {
            GameObject go = Make<GameObject>(true);
            Transform t = Make<Transform>(true);
            Active[go] = active;
            TransformOf[go] = t;
            GameObjectOf[t] = go;
            Children[t] = new List<Transform>();
            List<Component> list = new List<Component>();
            list.Add(t);
            foreach (Component c in components)
            {
                Alive[c] = true;
                GameObjectOf[c] = go;
                list.Add(c);
            }
            Components[go] = list;
            if ((object)parent != null)
                Children[parent].Add(t);
            return go;
        }
    }
}

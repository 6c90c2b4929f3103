using System;

namespace VornaEngine
{
    // Base of every engine-object wrapper; the engine writes both fields when it binds the wrapper.
    public class Object
    {
        private int instanceID;
        private IntPtr cachedNativePointer;
    }

    public class Component : Object
    {
    }

    public class Behaviour : Component
    {
    }

    public partial class MonoBehaviour : Behaviour
    {
    }

    public sealed class GameObject : Object
    {
    }

    public partial class ScriptableObject : Object
    {
    }
}

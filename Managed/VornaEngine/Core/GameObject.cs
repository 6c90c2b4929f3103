using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>An object of the scene: a transform and the components on it.</summary>
    public sealed partial class GameObject : Object
    {
        /// <summary>A new object of the given name with a transform.</summary>
        /// <param name="name">the name</param>
        public GameObject(string name)
        {
            Internal_CreateGameObject(this, name);
        }

        /// <summary>A new object named "New Game Object" with a transform.</summary>
        public GameObject()
        {
            Internal_CreateGameObject(this, null);
        }

        /// <summary>A new object of the given name with a transform and the given components.</summary>
        /// <param name="name">the name</param>
        /// <param name="components">the component types to add</param>
        public GameObject(string name, params Type[] components)
        {
            Internal_CreateGameObject(this, name);
            foreach (Type t in components)
                AddComponent(t);
        }

        /// <summary>This object itself.</summary>
        public GameObject gameObject
        {
            get { return this; }
        }

        /// <summary>The object's component of the type, or null.</summary>
        /// <typeparam name="T">the component type</typeparam>
        public T GetComponent<T>() where T : Component
        {
            return GetComponent(typeof(T)) as T;
        }

        /// <summary>The object's component of the type named, or null.</summary>
        /// <param name="type">the type's name</param>
        public Component GetComponent(string type)
        {
            return GetComponentByName(type);
        }

        // An inactive game object's own components are skipped; its children are searched anyway.
        /// <summary>The first component of the type on the object or its children, depth first, or null; an inactive object's own components are skipped, its children searched anyway.</summary>
        /// <param name="type">the component type</param>
        public Component GetComponentInChildren(Type type)
        {
            if (active)
            {
                Component found = GetComponent(type);
                if (found != null)
                    return found;
            }
            Transform t = transform;
            if (t != null)
            {
                foreach (Transform child in t)
                {
                    Component found = child.gameObject.GetComponentInChildren(type);
                    if (found != null)
                        return found;
                }
            }
            return null;
        }

        /// <summary>The first component of the type on the object or its active children, depth first, or null.</summary>
        /// <typeparam name="T">the component type</typeparam>
        public T GetComponentInChildren<T>() where T : Component
        {
            return GetComponentInChildren(typeof(T)) as T;
        }

        /// <summary>Every component of the type on the object.</summary>
        /// <param name="type">the component type</param>
        public Component[] GetComponents(Type type)
        {
            return GetComponentsInternal(type, false, false, true);
        }

        /// <summary>Every component of the type on the object.</summary>
        /// <typeparam name="T">the component type</typeparam>
        public T[] GetComponents<T>() where T : Component
        {
            return (T[])GetComponentsInternal(typeof(T), true, false, true);
        }

        /// <summary>Every component of the type on the object and its active children.</summary>
        /// <param name="type">the component type</param>
        public Component[] GetComponentsInChildren(Type type)
        {
            return GetComponentsInChildren(type, false);
        }

        /// <summary>Every component of the type on the object and its children.</summary>
        /// <param name="type">the component type</param>
        /// <param name="includeInactive">whether inactive children count</param>
        public Component[] GetComponentsInChildren(Type type, bool includeInactive)
        {
            return GetComponentsInternal(type, false, true, includeInactive);
        }

        /// <summary>Every component of the type on the object and its children.</summary>
        /// <typeparam name="T">the component type</typeparam>
        /// <param name="includeInactive">whether inactive children count</param>
        public T[] GetComponentsInChildren<T>(bool includeInactive) where T : Component
        {
            return (T[])GetComponentsInternal(typeof(T), true, true, includeInactive);
        }

        /// <summary>Every component of the type on the object and its active children.</summary>
        /// <typeparam name="T">the component type</typeparam>
        public T[] GetComponentsInChildren<T>() where T : Component
        {
            return GetComponentsInChildren<T>(false);
        }

        /// <summary>Adds a component of the type and returns it.</summary>
        /// <param name="componentType">the component type</param>
        public Component AddComponent(Type componentType)
        {
            return Internal_AddComponentWithType(componentType);
        }

        /// <summary>Adds a component of the type and returns it.</summary>
        /// <typeparam name="T">the component type</typeparam>
        public T AddComponent<T>() where T : Component
        {
            return AddComponent(typeof(T)) as T;
        }

        /// <summary>An active object with the given tag, or null.</summary>
        /// <param name="tag">the tag</param>
        public static GameObject FindTaggedGameObject(string tag)
        {
            return FindGameObjectWithTag(tag);
        }

        /// <summary>Calls the method of the given name on every script of the object and its parents.</summary>
        /// <param name="methodName">the method</param>
        /// <param name="value">its argument</param>
        public void SendMessageUpwards(string methodName, object value)
        {
            SendMessageUpwards(methodName, value, (MessageOptions)0);
        }

        /// <summary>Calls the method of the given name on every script of the object and its parents.</summary>
        /// <param name="methodName">the method</param>
        public void SendMessageUpwards(string methodName)
        {
            SendMessageUpwards(methodName, null, (MessageOptions)0);
        }

        /// <summary>Calls the method of the given name on every script of the object and its parents.</summary>
        /// <param name="methodName">the method</param>
        /// <param name="options">whether a receiver is needed</param>
        public void SendMessageUpwards(string methodName, MessageOptions options)
        {
            SendMessageUpwards(methodName, null, options);
        }

        /// <summary>Calls the method of the given name on every script of the object.</summary>
        /// <param name="methodName">the method</param>
        /// <param name="value">its argument</param>
        public void SendMessage(string methodName, object value)
        {
            SendMessage(methodName, value, (MessageOptions)0);
        }

        /// <summary>Calls the method of the given name on every script of the object.</summary>
        /// <param name="methodName">the method</param>
        public void SendMessage(string methodName)
        {
            SendMessage(methodName, null, (MessageOptions)0);
        }

        /// <summary>Calls the method of the given name on every script of the object.</summary>
        /// <param name="methodName">the method</param>
        /// <param name="options">whether a receiver is needed</param>
        public void SendMessage(string methodName, MessageOptions options)
        {
            SendMessage(methodName, null, options);
        }

        /// <summary>Calls the method of the given name on every script of the object and its children.</summary>
        /// <param name="methodName">the method</param>
        /// <param name="parameter">its argument</param>
        public void BroadcastMessage(string methodName, object parameter)
        {
            BroadcastMessage(methodName, parameter, (MessageOptions)0);
        }

        /// <summary>Calls the method of the given name on every script of the object and its children.</summary>
        /// <param name="methodName">the method</param>
        public void BroadcastMessage(string methodName)
        {
            BroadcastMessage(methodName, null, (MessageOptions)0);
        }

        /// <summary>Calls the method of the given name on every script of the object and its children.</summary>
        /// <param name="methodName">the method</param>
        /// <param name="options">whether a receiver is needed</param>
        public void BroadcastMessage(string methodName, MessageOptions options)
        {
            BroadcastMessage(methodName, null, options);
        }
    }
}

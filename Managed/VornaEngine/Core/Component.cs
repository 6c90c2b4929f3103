using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A part of a game object: its transform, renderer, collider or script.</summary>
    public partial class Component : Object
    {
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
            return gameObject.GetComponent(type);
        }

        /// <summary>The first component of the type on the object or its active children, depth first, or null.</summary>
        /// <param name="t">the component type</param>
        public Component GetComponentInChildren(Type t)
        {
            return gameObject.GetComponentInChildren(t);
        }

        /// <summary>The first component of the type on the object or its active children, depth first, or null.</summary>
        /// <typeparam name="T">the component type</typeparam>
        public T GetComponentInChildren<T>() where T : Component
        {
            return (T)GetComponentInChildren(typeof(T));
        }

        /// <summary>Every component of the type on the object and its active children.</summary>
        /// <param name="t">the component type</param>
        public Component[] GetComponentsInChildren(Type t)
        {
            return GetComponentsInChildren(t, false);
        }

        /// <summary>Every component of the type on the object and its children.</summary>
        /// <param name="t">the component type</param>
        /// <param name="includeInactive">whether inactive children count</param>
        public Component[] GetComponentsInChildren(Type t, bool includeInactive)
        {
            return gameObject.GetComponentsInChildren(t, includeInactive);
        }

        /// <summary>Every component of the type on the object and its children.</summary>
        /// <typeparam name="T">the component type</typeparam>
        /// <param name="includeInactive">whether inactive children count</param>
        public T[] GetComponentsInChildren<T>(bool includeInactive) where T : Component
        {
            return gameObject.GetComponentsInChildren<T>(includeInactive);
        }

        /// <summary>Every component of the type on the object and its active children.</summary>
        /// <typeparam name="T">the component type</typeparam>
        public T[] GetComponentsInChildren<T>() where T : Component
        {
            return GetComponentsInChildren<T>(false);
        }

        // The engine builds the array with T as its element type.
        /// <summary>Every component of the type on the object.</summary>
        /// <typeparam name="T">the component type</typeparam>
        public T[] GetComponents<T>() where T : Component
        {
            return (T[])GetComponentsWithCorrectReturnType(typeof(T));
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

using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public partial class Component : Object
    {
        public T GetComponent<T>() where T : Component
        {
            return GetComponent(typeof(T)) as T;
        }

        public Component GetComponent(string type)
        {
            return gameObject.GetComponent(type);
        }

        public Component GetComponentInChildren(Type t)
        {
            return gameObject.GetComponentInChildren(t);
        }

        public T GetComponentInChildren<T>() where T : Component
        {
            return (T)GetComponentInChildren(typeof(T));
        }

        public Component[] GetComponentsInChildren(Type t)
        {
            return GetComponentsInChildren(t, false);
        }

        public Component[] GetComponentsInChildren(Type t, bool includeInactive)
        {
            return gameObject.GetComponentsInChildren(t, includeInactive);
        }

        public T[] GetComponentsInChildren<T>(bool includeInactive) where T : Component
        {
            return gameObject.GetComponentsInChildren<T>(includeInactive);
        }

        public T[] GetComponentsInChildren<T>() where T : Component
        {
            return GetComponentsInChildren<T>(false);
        }

        // The engine builds the array with T as its element type.
        public T[] GetComponents<T>() where T : Component
        {
            return (T[])GetComponentsWithCorrectReturnType(typeof(T));
        }

        public void SendMessageUpwards(string methodName, object value)
        {
            SendMessageUpwards(methodName, value, (MessageOptions)0);
        }

        public void SendMessageUpwards(string methodName)
        {
            SendMessageUpwards(methodName, null, (MessageOptions)0);
        }

        public void SendMessageUpwards(string methodName, MessageOptions options)
        {
            SendMessageUpwards(methodName, null, options);
        }

        public void SendMessage(string methodName, object value)
        {
            SendMessage(methodName, value, (MessageOptions)0);
        }

        public void SendMessage(string methodName)
        {
            SendMessage(methodName, null, (MessageOptions)0);
        }

        public void SendMessage(string methodName, MessageOptions options)
        {
            SendMessage(methodName, null, options);
        }

        public void BroadcastMessage(string methodName, object parameter)
        {
            BroadcastMessage(methodName, parameter, (MessageOptions)0);
        }

        public void BroadcastMessage(string methodName)
        {
            BroadcastMessage(methodName, null, (MessageOptions)0);
        }

        public void BroadcastMessage(string methodName, MessageOptions options)
        {
            BroadcastMessage(methodName, null, options);
        }
    }
}

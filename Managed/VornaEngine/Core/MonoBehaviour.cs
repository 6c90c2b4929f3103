using System.Collections;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>The base of every script component: the engine calls its Awake, Start, Update and other messages.</summary>
    public partial class MonoBehaviour : Behaviour
    {
        /// <summary>Cancels every Invoke of this script.</summary>
        public void CancelInvoke()
        {
            Internal_CancelInvokeAll();
        }

        /// <summary>Whether an Invoke of this script is pending.</summary>
        public bool IsInvoking()
        {
            return Internal_IsInvokingAll();
        }

        /// <summary>Starts a coroutine; it runs to its first yield now.</summary>
        /// <param name="routine">the coroutine's iterator</param>
        /// <returns>the coroutine, for another to yield</returns>
        public Coroutine StartCoroutine(IEnumerator routine)
        {
            return StartCoroutine_Auto(routine);
        }

        /// <summary>Starts the coroutine method of the given name.</summary>
        /// <param name="methodName">the method</param>
        /// <returns>the coroutine, for another to yield</returns>
        public Coroutine StartCoroutine(string methodName)
        {
            return StartCoroutine(methodName, null);
        }

        /// <summary>Logs a message.</summary>
        /// <param name="message">the object whose text is logged</param>
        public static void Print(object message)
        {
            Debug.Log(message);
        }
    }
}

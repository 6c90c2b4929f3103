using System;
using System.Collections;
using System.Runtime.CompilerServices;
using VornaEngine;

namespace BehaviourScripts
{
    // The engine calls the scripts use, bound by the test to the engine's own internal calls, and
    // the test's recording calls.
    public static class Engine
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Log(string text);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern float Time();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void DestroyGameObject(MonoBehaviour self);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void SetEnabled(MonoBehaviour self, bool enabled);

        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Coroutine StartCoroutine(MonoBehaviour self, IEnumerator routine);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Coroutine StartCoroutineByName(MonoBehaviour self, string name, object value);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void StopCoroutine(MonoBehaviour self, string name);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void StopAllCoroutines(MonoBehaviour self);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Invoke(MonoBehaviour self, string name, float time);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void InvokeRepeating(MonoBehaviour self, string name, float time, float rate);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void CancelInvoke(MonoBehaviour self, string name);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void CancelInvokeAll(MonoBehaviour self);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool IsInvoking(MonoBehaviour self, string name);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool IsInvokingAll(MonoBehaviour self);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void InitializeScriptableObject(ScriptableObject self);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int TagToNumber(string tag);

        public static string TryTag(string tag) { return Engine.Caught(() => Engine.Log("tag " + TagToNumber(tag))); }

        // The message of the exception an action throws, "none" without one.
        public static string Caught(Action action)
        {
            try
            {
                action();
            }
            catch (Exception e)
            {
                return e.GetType().FullName + ": " + e.Message;
            }
            return "none";
        }
    }
}

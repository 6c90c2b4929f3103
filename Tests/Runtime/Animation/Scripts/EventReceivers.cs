using System.Runtime.CompilerServices;
using VornaEngine;

namespace AnimationScripts
{
    public static class Engine
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Log(string text);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void DestroyGameObject(MonoBehaviour self);
    }

    public enum Side
    {
        Left,
        Right
    }

    // Handlers of every parameter kind an event can fill, and two it cannot.
    public class EventReceiver : MonoBehaviour
    {
        void Mark(string text) { Engine.Log(text); }
        void Plain() { Engine.Log("plain"); }
        void Number(int value) { Engine.Log("int " + value); }
        void Fraction(float value) { Engine.Log("float " + value); }
        void Direction(Side side) { Engine.Log("enum " + side); }
        void Target(Object target) { Engine.Log("object " + ((object)target == null ? "null" : target.GetType().Name)); }
        void Anything(object target) { Engine.Log("any " + (target == null ? "null" : target.GetType().Name)); }
        void Pair(int a, int b) { Engine.Log("pair"); }
        void Place(Vector3 position) { Engine.Log("vector"); }
        void DestroyMe() { Engine.Log("destroying"); Engine.DestroyGameObject(this); }
    }
}

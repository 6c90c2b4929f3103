using System;
using System.Collections;
using VornaEngine;

namespace BehaviourScripts
{
    public class LifeCycle : MonoBehaviour
    {
        void Awake() { Engine.Log("Awake"); }
        void OnEnable() { Engine.Log("OnEnable"); }
        void Start() { Engine.Log("Start"); }
        void Update() { Engine.Log("Update"); }
        void LateUpdate() { Engine.Log("LateUpdate"); }
        void OnDisable() { Engine.Log("OnDisable"); }
        void OnDestroy() { Engine.Log("OnDestroy"); }
    }

    public class AwakeWithoutOnEnable : MonoBehaviour
    {
        void Awake() { Engine.Log("Awake"); }
        void Start() { Engine.Log("Start"); }
        void Update() { Engine.Log("Update"); }
    }

    public class ScriptObject : ScriptableObject
    {
        public int value;
        void OnEnable() { Engine.Log("OnEnable"); }
        void Awake() { Engine.Log("Awake"); value = 5; }
        void OnDisable() { Engine.Log("OnDisable"); }
        void OnDestroy() { Engine.Log("OnDestroy"); }
    }

    // Made with "new": its constructor reaches the engine as the real ScriptableObject's does.
    public class ConstructedScriptObject : ScriptableObject
    {
        public ConstructedScriptObject() { Engine.InitializeScriptableObject(this); }
        void Awake() { Engine.Log("Awake"); }
    }

    public class DestroysItselfInAwake : MonoBehaviour
    {
        void Awake() { Engine.Log("Awake"); Engine.DestroyGameObject(this); }
        void OnEnable() { Engine.Log("OnEnable"); }
        void Start() { Engine.Log("Start"); }
    }

    public class DisablesItselfInOnEnable : MonoBehaviour
    {
        void OnEnable() { Engine.Log("OnEnable"); Engine.SetEnabled(this, false); }
        void OnDisable() { Engine.Log("OnDisable"); }
        void OnGUI() { }
    }

    public class DestroysAgainInOnDestroy : MonoBehaviour
    {
        void Awake() { }
        void OnDestroy() { Engine.Log("OnDestroy"); Engine.DestroyGameObject(this); }
    }

    public class ThrowsInAwake : MonoBehaviour
    {
        void Awake() { Engine.Log("Awake"); throw new InvalidOperationException("awake failed"); }
        void Start() { Engine.Log("Start"); }
    }

    public class Receiver : MonoBehaviour
    {
        void Ping() { Engine.Log("Ping"); }
        void Take(float value) { Engine.Log("Take float " + value.ToString(System.Globalization.CultureInfo.InvariantCulture)); }
        void TakeInt(int value) { Engine.Log("Take int " + value); }
        void TakeString(string value) { Engine.Log("Take string " + value); }
        void TakeTwo(int a, int b) { Engine.Log("TakeTwo"); }
        void OnApplicationPause(bool paused) { Engine.Log("Pause " + paused); }
        void OnPreCull() { Engine.Log("PreCull"); }
    }

    public class OtherReceiver : MonoBehaviour
    {
        void Ping() { Engine.Log("Other Ping"); }
    }

    public class NoScriptMethods : MonoBehaviour
    {
    }

    public abstract class AbstractBehaviour : MonoBehaviour
    {
    }

    public class NotAScript
    {
    }

    public interface IMarked
    {
    }

    public class MarkedReceiver : Receiver, IMarked
    {
    }
}

namespace BehaviourScripts
{
    public class Collides : MonoBehaviour
    {
        void OnCollisionEnter(Collision collision) { }
        void OnWillRenderObject() { }
        void OnGUI() { Engine.Log("OnGUI"); }
        void OnRenderObject() { Engine.Log("OnRenderObject"); }
        void Start() { Engine.Log("Start"); }
    }
}

using System;
using System.Runtime.CompilerServices;
using VornaEngine;

namespace BehaviourScripts
{
    // Calls the update-pass tests bind to engine work done in the middle of a pass.
    public static class PassEngine
    {
        // A new active game object with a behaviour of the class, disabled when asked.
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Spawn(string className, bool enabled);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void DestroyLastSpawned();
    }

    // Logs "<label> Update".
    public class Named : MonoBehaviour
    {
        public string label;
        void Update() { Engine.Log(label + " Update"); }
    }

    // Destroys the game object of the behaviour in its victim field, in Update or in Start.
    public class Destroyer : MonoBehaviour
    {
        public MonoBehaviour victim;
        public bool inStart;
        void Start() { if (inStart) Strike(); }
        void Update() { Engine.Log("Destroyer Update"); if (!inStart) Strike(); }
        void Strike()
        {
            if ((object)victim == null)
                return;
            Engine.DestroyGameObject(victim);
            victim = null;
        }
    }

    public class ThrowsInUpdate : MonoBehaviour
    {
        void Update()
        {
            Engine.Log("ThrowsInUpdate Update");
            throw new InvalidOperationException("update failed"); // UPDATE-THROW-LINE
        }
        void LateUpdate() { Engine.Log("ThrowsInUpdate LateUpdate"); }
    }

    // Spawns behaviours in its first Update: one enabled, one disabled, one destroyed at once.
    public class Spawner : MonoBehaviour
    {
        bool spawned;
        void Update()
        {
            Engine.Log("Spawner Update");
            if (spawned)
                return;
            spawned = true;
            PassEngine.Spawn("SpawnedEnabled", true);
            PassEngine.Spawn("SpawnedDisabled", false);
            PassEngine.Spawn("SpawnedDestroyed", true);
            PassEngine.DestroyLastSpawned();
        }
    }

    public class SpawnedEnabled : MonoBehaviour
    {
        void Start() { Engine.Log("SpawnedEnabled Start"); }
        void Update() { Engine.Log("SpawnedEnabled Update"); }
    }

    public class SpawnedDisabled : MonoBehaviour
    {
        void Start() { Engine.Log("SpawnedDisabled Start"); }
        void Update() { Engine.Log("SpawnedDisabled Update"); }
    }

    public class SpawnedDestroyed : MonoBehaviour
    {
        void Update() { Engine.Log("SpawnedDestroyed Update"); }
    }

    // Update signatures the compiled entries do not fit: a return value, a generic base class, a
    // generic method.
    public class ValueUpdate : MonoBehaviour
    {
        int Update() { Engine.Log("ValueUpdate Update"); return 1; }
    }

    public class GenericBase<T> : MonoBehaviour
    {
        void Update() { Engine.Log("GenericBase Update " + typeof(T).Name); }
    }

    public class OfGenericBase : GenericBase<int>
    {
    }

    public class GenericMethodUpdate : MonoBehaviour
    {
        void Update<T>() { Engine.Log("GenericMethodUpdate Update"); }
        void LateUpdate() { Engine.Log("GenericMethodUpdate LateUpdate"); }
    }
}

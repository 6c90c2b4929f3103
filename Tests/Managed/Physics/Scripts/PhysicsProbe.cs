using System.Collections.Generic;
using VornaEngine;

// Writes what its game object hears into one log: "frame name event [other]".
public class PhysicsProbe : MonoBehaviour
{
    public static readonly List<string> log = new List<string>();
    public static readonly Dictionary<string, Vector3> afterFiftySteps = new Dictionary<string, Vector3>();
    public static readonly List<string> destroyErrors = new List<string>();
    public static bool destroyTried;
    int fixedSteps;

    public static void Add(Component probe, string what)
    {
        if (log.Count < 20000)
            log.Add(Time.frameCount + " " + probe.gameObject.name + " " + what);
    }

    void FixedUpdate()
    {
        // Runs before the step: the 51st call sees the pose after 50 steps.
        if (++fixedSteps == 51)
            afterFiftySteps[gameObject.name] = transform.position;
        Add(this, "FixedUpdate");
    }

    void Update()
    {
        Add(this, "Update");
    }

    void OnTriggerEnter(Collider other)
    {
        Add(this, "OnTriggerEnter " + other.gameObject.name);
        if (!destroyTried)
        {
            destroyTried = true;
            Application.RegisterLogCallback((condition, stack, type) => destroyErrors.Add(condition));
            Object.DestroyImmediate(other.gameObject);
            Application.RegisterLogCallback(null);
        }
    }

    void OnTriggerStay(Collider other)
    {
        Add(this, "OnTriggerStay " + other.gameObject.name);
    }

    void OnTriggerExit(Collider other)
    {
        Add(this, "OnTriggerExit " + other.gameObject.name);
    }

    void OnCollisionEnter()
    {
        Add(this, "OnCollisionEnter");
    }

    void OnCollisionStay()
    {
        Add(this, "OnCollisionStay");
    }

    void OnCollisionExit()
    {
        Add(this, "OnCollisionExit");
    }
}

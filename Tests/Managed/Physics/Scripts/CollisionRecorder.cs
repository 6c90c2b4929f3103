using System.Collections.Generic;
using VornaEngine;

// Keeps the Collision arguments its game object receives, with the message names in order.
public class CollisionRecorder : MonoBehaviour
{
    public static readonly Dictionary<string, List<Collision>> entered = new Dictionary<string, List<Collision>>();
    public static readonly Dictionary<string, List<string>> heard = new Dictionary<string, List<string>>();

    void Keep(string message, Collision collision)
    {
        if (!heard.ContainsKey(name))
        {
            heard[name] = new List<string>();
            entered[name] = new List<Collision>();
        }
        if (heard[name].Count < 200)
            heard[name].Add(message);
        if (message == "OnCollisionEnter")
            entered[name].Add(collision);
    }

    void OnCollisionEnter(Collision collision)
    {
        Keep("OnCollisionEnter", collision);
    }

    void OnCollisionStay(Collision collision)
    {
        Keep("OnCollisionStay", collision);
    }
}

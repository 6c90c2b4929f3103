using System.Collections.Generic;
using VornaEngine;

// Hears the character's death message.
public class DeathRecorder : MonoBehaviour
{
    public readonly List<object> Killers = new List<object>();

    void OnCharacterDied(object killer)
    {
        Killers.Add(killer);
    }
}

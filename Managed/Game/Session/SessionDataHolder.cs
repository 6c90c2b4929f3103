using System.Collections.Generic;
using VornaEngine;

// Keeps reply parts for screens and the battle flow of later scenes; the first copy survives
// every scene change, later copies remove themselves.
public class SessionDataHolder : MonoBehaviour
{
    public static SessionDataHolder Instance;

    // The login reply's session part.
    public GameConnectionData sessionPart;
    // A part one menu screen keeps for itself.
    public GameConnectionData screenPart;
    // The versus set-up's opponent part.
    public GameConnectionData opponentPart;
    // The whole versus set-up reply, for the battle that replays its log; null when none.
    public Dictionary<string, GameConnectionData> VersusReply;

    void Awake()
    {
        PersistentSingleton.Claim(ref Instance, this);
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref Instance, this);
    }
}

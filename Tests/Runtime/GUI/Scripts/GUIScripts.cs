using VornaEngine;

namespace GUIScripts
{
    // A behaviour the player's GUI reaches; the frame tests use it for the script runtime only.
    public class Idle : MonoBehaviour
    {
    }
}

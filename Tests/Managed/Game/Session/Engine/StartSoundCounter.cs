using VornaEngine;

// A HUD stand-in that counts the start sounds it was asked for.
public class StartSoundCounter : MonoBehaviour, IStartSoundPlayer
{
    public int Played;

    public void PlayStartSound()
    {
        Played++;
    }
}

// What the battle countdown asks of the HUD when it shows its start picture: the start sound,
// played only while sound is on.
public interface IStartSoundPlayer
{
    void PlayStartSound();
}

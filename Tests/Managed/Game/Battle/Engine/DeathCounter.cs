using VornaEngine;

// Hears the character's death message without taking its argument: a death without a killer
// carries no argument, which reaches only receivers without parameters.
public class DeathCounter : MonoBehaviour
{
    public int Deaths;

    void OnCharacterDied()
    {
        Deaths++;
    }
}

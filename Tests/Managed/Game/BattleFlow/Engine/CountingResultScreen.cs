// A result screen that counts its level-up sounds instead of playing them.
public class CountingResultScreen : FlowResultScreen
{
    public int Sounds;

    protected override void PlayLevelUpSound() { Sounds++; }
}

// Where the player state reports what quests count and what the player came to own; the game
// service answers it.
public interface IProgressReporter
{
    void StartTask(string kindWord, int value, int increment);
    void CountOwnership(string kindWord, int templateId, int amount);
}

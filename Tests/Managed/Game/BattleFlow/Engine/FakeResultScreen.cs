// Records how the flow manager drives its result screen.
public class FakeResultScreen : IBattleResultScreen
{
    public bool Enabled { get; set; }
    public float AdvanceAt = -1;
    public int LeavingMessages;

    public void SetAdvanceAt(float realTime) { AdvanceAt = realTime; }
    public void ShowLeavingMessage() { LeavingMessages++; }
}

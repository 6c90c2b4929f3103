// The army battle's result screen as the flow manager drives it: switched on for the result states,
// told when to report itself shown, and the message shown while the next scene loads.
public interface IBattleResultScreen
{
    bool Enabled { get; set; }
    void SetAdvanceAt(float realTime);
    void ShowLeavingMessage();
}

using System.Collections.Generic;

// The session as a battle test scripts it: a versus log and id, and the calls the battle made.
public class FakeBattleMediator : IBattleMediator
{
    public IList<GameVersusTeamEntryData.Data> Log;
    public long BattleId;
    public readonly List<string> Calls = new List<string>();

    public IList<GameVersusTeamEntryData.Data> VersusLog { get { return Log; } }
    public long VersusBattleId { get { return BattleId; } }
    public void Subscribe(BattleFlowManager flow) { Calls.Add("Subscribe"); }
    public void Unsubscribe(BattleFlowManager flow) { Calls.Add("Unsubscribe"); }
    public void RetryCommand() { Calls.Add("Retry"); }
    public void ClearBusy() { Calls.Add("ClearBusy"); }

    public string Joined
    {
        get { return string.Join(" ", Calls.ToArray()); }
    }
}

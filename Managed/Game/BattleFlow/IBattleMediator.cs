using System.Collections.Generic;

// The session as the army battle sees it: the versus reply an online battle replays, the relays the
// battle's dialogs answer, and the queue operations those dialogs use.
public interface IBattleMediator
{
    // The battle log rows of the versus reply; null when the session holds none.
    IList<GameVersusTeamEntryData.Data> VersusLog { get; }
    // The battle id of the versus reply; 0 when the session holds none.
    long VersusBattleId { get; }
    void Subscribe(BattleFlowManager flow);
    void Unsubscribe(BattleFlowManager flow);
    // Clears the network-error mark, so the head command of the queue runs again.
    void RetryCommand();
    void ClearBusy();
}

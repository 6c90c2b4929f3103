using System.Collections.Generic;

// The army battle's side of the mediator: the versus reply the session keeps, the session-check and
// connection-state relays, and the queue's retry and clearing.
public class BattleMediatorLink : IBattleMediator
{
    readonly GameMediator mediator;
    readonly Dictionary<BattleFlowManager, Subscription> subscriptions = new Dictionary<BattleFlowManager, Subscription>();

    sealed class Subscription
    {
        public GameMediator.Relay26Handler sessionChecked;
        public GameMediator.ConnectionStateHandler stateChanged;
    }

    public BattleMediatorLink(GameMediator mediator)
    {
        this.mediator = mediator;
    }

    static Dictionary<string, GameConnectionData> Reply
    {
        get { return SessionDataHolder.Instance != null ? SessionDataHolder.Instance.VersusReply : null; }
    }

    public IList<GameVersusTeamEntryData.Data> VersusLog
    {
        get
        {
            Dictionary<string, GameConnectionData> reply = Reply;
            GameConnectionData part;
            if (reply == null || !reply.TryGetValue(ReplyParts.VersusLog, out part))
                return null;
            GameVersusTeamEntryData log = part as GameVersusTeamEntryData;
            return log != null ? log.list : null;
        }
    }

    public long VersusBattleId
    {
        get
        {
            Dictionary<string, GameConnectionData> reply = Reply;
            GameConnectionData part;
            if (reply == null || !reply.TryGetValue(ReplyParts.VersusHeader, out part))
                return 0;
            GameVersusTeamData header = part as GameVersusTeamData;
            return header != null && header.data != null ? header.data.BattleId : 0;
        }
    }

    public void Subscribe(BattleFlowManager flow)
    {
        if (flow == null || mediator == null || subscriptions.ContainsKey(flow))
            return;
        Subscription s = new Subscription();
        s.sessionChecked = flow.OnSessionChecked;
        s.stateChanged = state => flow.OnConnectionStateChanged((int)state);
        mediator.Relay26 += s.sessionChecked;
        mediator.ConnectionStateChanged += s.stateChanged;
        subscriptions[flow] = s;
    }

    public void Unsubscribe(BattleFlowManager flow)
    {
        Subscription s;
        if (flow == null || !subscriptions.TryGetValue(flow, out s))
            return;
        subscriptions.Remove(flow);
        if (mediator == null)
            return;
        mediator.Relay26 -= s.sessionChecked;
        mediator.ConnectionStateChanged -= s.stateChanged;
    }

    public void RetryCommand()
    {
        if (mediator != null)
            mediator.ResumeRequests();
    }

    public void ClearBusy()
    {
        if (mediator != null)
            mediator.ClearBusy();
    }
}

using System;
using System.Collections.Generic;
using System.Reflection;

// The names some screens know the relays and queue operations by (the relays' in the request
// catalogue); each is the relay or operation it names, so there is one of each.
public partial class GameMediator
{
    // The relay event a name stands for: a relay's own name stands for itself.
    public static string RelayFor(string name)
    {
        string relay;
        if (name != null && s_RelayNames.TryGetValue(name, out relay))
            return relay;
        return name;
    }

    // Adds a handler of the relay's own delegate type to the relay a name stands for.
    public void Subscribe(string name, Delegate handler)
    {
        RelayEvent(name).AddEventHandler(this, handler);
    }

    public void Unsubscribe(string name, Delegate handler)
    {
        RelayEvent(name).RemoveEventHandler(this, handler);
    }

    static EventInfo RelayEvent(string name)
    {
        string relay = RelayFor(name);
        EventInfo info = relay != null ? typeof(GameMediator).GetEvent(relay) : null;
        if (info == null)
            throw new ArgumentException("GameMediator has no relay named " + name);
        return info;
    }

    public void EnqueueCommand(GameRequestCommand command)
    {
        EnqueueRequest(command);
    }

    public void ClearBusy()
    {
        ResetRequests();
    }

    // A request of this queue is in flight or the connection has one running.
    public bool IsBusy()
    {
        GameConnection connection = GameConnection.Instance;
        return requestInFlight || (connection != null && connection.currentRequest != null);
    }
}

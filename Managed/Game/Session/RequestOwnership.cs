using System;
using System.Collections.Generic;
using VornaEngine;

// Which command of a request queue has its request running. A state event that another sender's
// request caused leaves the queue alone, and a command that starts nothing is dropped, since no
// state event would ever end it.
public sealed class RequestOwnership
{
    const string DroppedLine = "{0}: {1} started no request and was dropped";

    readonly string owner;
    GameRequestCommand running;
    GameRequestCommand executing;
    bool stateWhileExecuting;

    public RequestOwnership(string owner)
    {
        this.owner = owner;
    }

    // Executes the head, which stays queued; false when it started nothing and was removed.
    public bool Send(List<GameRequestCommand> queue)
    {
        GameRequestCommand head = queue[0];
        executing = head;
        stateWhileExecuting = false;
        bool started;
        try
        {
            started = head.Execute();
        }
        catch (Exception e)
        {
            Debug.LogError(e);
            started = false;
        }
        finally
        {
            executing = null;
        }
        if (started)
        {
            if (!stateWhileExecuting)
                running = head;
            return true;
        }
        if (stateWhileExecuting)
            return true;
        Debug.LogError(string.Format(DroppedLine, owner, head.GetType().Name));
        if (queue.Count > 0 && ReferenceEquals(queue[0], head))
            queue.RemoveAt(0);
        return false;
    }

    // Takes a state event of the connection; the completion of this queue's own request removes
    // its head.
    public void OnState(GameConnection.ResultState state, List<GameRequestCommand> queue)
    {
        if (state < GameConnection.ResultState.SessionInvalid || state > GameConnection.ResultState.Completed)
            return;
        bool during = executing != null;
        if (state == GameConnection.ResultState.Completed)
        {
            GameRequestCommand finished = during ? executing : running;
            if (finished != null && queue != null && queue.Count > 0 && ReferenceEquals(queue[0], finished))
                queue.RemoveAt(0);
        }
        if (during)
            stateWhileExecuting = true;
        // A refusal of another sender's start leaves this queue's running request its own.
        else if (state != GameConnection.ResultState.Busy)
            running = null;
    }
}

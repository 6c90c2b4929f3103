using System.Collections.Generic;

// A request queue that keeps what it is given.
public class RequestRecorder : IRequestQueue
{
    public readonly List<GameRequestCommand> Requests = new List<GameRequestCommand>();

    public void EnqueueRequest(GameRequestCommand command)
    {
        Requests.Add(command);
    }
}

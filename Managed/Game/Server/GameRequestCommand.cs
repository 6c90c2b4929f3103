// One server request with its parameters filled in, run by the session's command queue.
public abstract class GameRequestCommand
{
    // False exactly when no request operation was called (no connection, the connection not yet
    // given its client info, or nothing to send); the queue then drops the command.
    public abstract bool Execute();
}

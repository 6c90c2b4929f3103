// Where screens hand their server requests; the session mediator sends them one at a time.
public interface IRequestQueue
{
    void EnqueueRequest(GameRequestCommand command);
}

using System.Collections.Generic;
using VornaEngine;

// Hands its commands to the mediator after every frame's updates, so the mediator's next step is
// the next frame's.
public class LateEnqueuer : MonoBehaviour
{
    public readonly List<GameRequestCommand> Pending = new List<GameRequestCommand>();
    public int EnqueuedFrame = -1;

    void LateUpdate()
    {
        if (Pending.Count == 0)
            return;
        foreach (GameRequestCommand command in Pending)
            GameMediator.Instance.EnqueueRequest(command);
        Pending.Clear();
        EnqueuedFrame = Time.frameCount;
    }
}

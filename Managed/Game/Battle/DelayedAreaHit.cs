using VornaEngine;

// An area hit that resolves some time after the event spawned it.
public class DelayedAreaHit : MonoBehaviour
{
    public IAttacker Owner;
    public ActionData Data;

    public virtual void Bind(IAttacker owner, ActionData data)
    {
        Owner = owner;
        Data = data;
    }
}

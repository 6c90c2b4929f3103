// One action a unit performs, from its start until it finishes or another replaces it.
public abstract class UnitState
{
    public Unit owner;
    public ActionEnum action;

    protected UnitState(Unit owner, ActionEnum action)
    {
        this.owner = owner;
        this.action = action;
    }

    public virtual bool RestartsOnRepeat() { return ActionEnumInfo.Of(action).restartOnRepeat; }
    public virtual int GetIndex() { return -1; }
    public virtual void SetIndex(int index) { }
    public virtual void OnRelease() { }
    public virtual string GetAnimationName() { return ActionEnumInfo.Of(action).animation; }
    public virtual bool IsInterruptible() { return ActionEnumInfo.Of(action).interruptible; }
    public virtual void SetInterruptible(bool value) { }
    public virtual void OnEnter() { }

    public virtual bool IsFinished()
    {
        return !string.IsNullOrEmpty(owner.currentAnimation) && owner.stateAnimLength < owner.stateElapsed;
    }

    public virtual void OnFinished() { }
    public virtual void OnInterrupted() { }
    public virtual void Tick() { }
    public virtual bool IsSettled() { return false; }
    public virtual bool CanStart() { return true; }
    public virtual void OnRequested() { }
    public virtual bool CanBeHit() { return true; }
}

using VornaEngine;

// What the unit answers about its state, weapon reach and definition.
public partial class Unit
{
    public UnitState CurrentState
    {
        get { return nextState ?? runningState; }
    }

    public ActionEnum CurrentAction
    {
        get { UnitState s = CurrentState; return s != null ? s.action : ActionEnum.None; }
    }

    public ActionEnum QueuedAction
    {
        get { return queuedState != null ? queuedState.action : ActionEnum.None; }
    }

    public bool IsCurrentInterruptible()
    {
        UnitState s = CurrentState;
        return s == null || s.IsInterruptible();
    }

    public bool IsComboWindowOpen()
    {
        return comboWindow != 0;
    }

    public int CurrentIndex()
    {
        return runningState != null ? runningState.GetIndex() : -1;
    }

    public ActionEvent UpcomingHitEvent()
    {
        UnitAttackState attack = runningState as UnitAttackState;
        return attack != null ? attack.nextHitEvent : null;
    }

    public bool IsHitRecovering()
    {
        return nextState == null && runningState != null && runningState.action == ActionEnum.Hit
            && !runningState.IsFinished() && runningState.IsSettled();
    }

    public bool IsDeathSettled()
    {
        return nextState == null && runningState != null && runningState.action == ActionEnum.Dead && runningState.IsSettled();
    }

    public float StateRemaining(float t)
    {
        return t - (stateElapsed + Time.time - stateStartTime);
    }

    public ActionData CurrentActionData()
    {
        UnitActionState s = runningState as UnitActionState;
        return s != null ? s.data : null;
    }

    public bool IsStarted()
    {
        return startState >= 2;
    }

    public float WeaponReach(out bool ranged, out float hitTime)
    {
        ranged = false;
        hitTime = 0;
        ActionData first = attackSet != null && attackSet.Attacks != null && attackSet.Attacks.Length > 0 ? attackSet.Attacks[0] : null;
        return first != null ? first.ComputeReach(out ranged, out hitTime) : 0f;
    }

    public float WeaponReach()
    {
        bool ranged;
        float hitTime;
        return WeaponReach(out ranged, out hitTime);
    }

    public IUnitDefinition GetUnitDefinition()
    {
        return character != null ? character.GetDefinition() as IUnitDefinition : null;
    }

    public static Unit FromCollider(Collider collider)
    {
        return collider != null ? collider.gameObject.GetComponent<Unit>() : null;
    }

    public static bool IsHostile(int a, int b)
    {
        return ((a ^ b) & ~1) != 0;
    }

    public bool IsSameObject(IAttacked other)
    {
        return ReferenceEquals(this, other);
    }

    public static Transform FindChild(Transform parent, string name)
    {
        return parent != null ? parent.Find(name) : null;
    }

    public static Transform FindChildRecursive(Transform root, string name)
    {
        if (root == null)
            return null;
        foreach (Transform child in root)
        {
            if (child.name == name)
                return child;
            Transform found = FindChildRecursive(child, name);
            if (found != null)
                return found;
        }
        return null;
    }
}

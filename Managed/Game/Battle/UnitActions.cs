using VornaEngine;

// The unit's action requests: each takes a state for its action from the pool or makes one,
// aims it and runs it next or queues it.
public partial class Unit
{
    public void SetAction(ActionEnum a)
    {
        if (a != ActionEnum.Idle && a != ActionEnum.Dead)
        {
            Unhandled(a);
            return;
        }
        Request(a, null, 0, 0, Vector3.zero, null, null, false);
    }

    public void SetAction(ActionEnum a, IAttacker attacker, HitReaction reaction)
    {
        if (a != ActionEnum.Hit)
        {
            Unhandled(a);
            return;
        }
        Request(a, null, 0, 0, Vector3.zero, attacker, reaction, false);
    }

    public void SetAction(ActionEnum a, Vector3 velocity)
    {
        if (a != ActionEnum.MoveTo)
        {
            Unhandled(a);
            return;
        }
        Request(a, null, 0, 0, velocity, null, null, false);
    }

    public void SetAction(ActionEnum a, ActionData data, float heading, int index)
    {
        if (!IsDataAction(a))
        {
            Unhandled(a);
            return;
        }
        Request(a, data, heading, index, Vector3.zero, null, null, false);
    }

    public void QueueAction(ActionEnum a, ActionData data, float heading, int index)
    {
        if (!IsDataAction(a))
        {
            Unhandled(a);
            return;
        }
        if (comboWindow == 2)
        {
            UnitState current = CurrentState;
            if ((current == null || current.IsInterruptible()) && CanPerform(a, data, index))
                SetAction(a, data, heading, index);
            return;
        }
        Request(a, data, heading, index, Vector3.zero, null, null, true);
    }

    static bool IsDataAction(ActionEnum a)
    {
        return a >= ActionEnum.Attack && a <= ActionEnum.SkillC;
    }

    static void Unhandled(ActionEnum a)
    {
        Debug.LogError(UnitTexts.UnhandledAction + (int)a);
    }

    void Request(ActionEnum a, ActionData data, float heading, int index, Vector3 velocity, IAttacker attacker, HitReaction reaction, bool queue)
    {
        UnitState current = queue ? queuedState : CurrentState;
        if (current != null && current.action == a)
        {
            Aim(current, data, heading, index, velocity, attacker, reaction);
            if (!queue && current == runningState && nextState == null && current.RestartsOnRepeat())
                restartRunning = true;
            if (a == ActionEnum.SkillA || a == ActionEnum.SkillB)
                current.OnRequested();
            return;
        }
        UnitState state = TakeFromPool(a);
        bool fresh = state == null;
        if (fresh)
            state = Create(a, data, heading, index, velocity, attacker, reaction);
        else
            Aim(state, data, heading, index, velocity, attacker, reaction);
        if (queue)
        {
            if (queuedState != null)
                Release(queuedState);
            queuedState = state;
            return;
        }
        if (nextState != null)
            Release(nextState);
        nextState = state;
        if (a == ActionEnum.SkillA || a == ActionEnum.SkillB)
            state.OnRequested();
    }

    UnitState Create(ActionEnum a, ActionData data, float heading, int index, Vector3 velocity, IAttacker attacker, HitReaction reaction)
    {
        switch (a)
        {
            case ActionEnum.Idle: return new UnitIdleState(this);
            case ActionEnum.Dead: return new UnitDeadState(this);
            case ActionEnum.Hit: return new UnitHitState(this, a, attacker, reaction);
            case ActionEnum.MoveTo: return new UnitMoveState(this, a, velocity);
            case ActionEnum.Attack: return new UnitAttackState(this, a, data, heading, index);
            case ActionEnum.SkillA: return new UnitSkillAState(this, a, data, heading, index);
            case ActionEnum.SkillB: return new UnitSkillBState(this, a, data, heading);
            default: return new UnitSkillCState(this, a, ownSkill, data, heading, index);
        }
    }

    void Aim(UnitState state, ActionData data, float heading, int index, Vector3 velocity, IAttacker attacker, HitReaction reaction)
    {
        switch (state.action)
        {
            case ActionEnum.Dead:
                ((UnitDeadState)state).Reset();
                break;
            case ActionEnum.MoveTo:
                ((UnitMoveState)state).velocity = velocity;
                break;
            case ActionEnum.Hit:
                ((UnitHitState)state).Aim(attacker, reaction);
                break;
            case ActionEnum.Attack:
            case ActionEnum.SkillA:
                ((UnitActionState)state).Aim(data, heading);
                state.SetIndex(index);
                if (state is UnitSkillAState)
                    ((UnitSkillAState)state).index = index;
                break;
            case ActionEnum.SkillB:
                ((UnitActionState)state).Aim(data, heading);
                break;
            case ActionEnum.SkillC:
                ((UnitSkillCState)state).Aim(ownSkill, data, heading, index);
                break;
        }
    }

    UnitState TakeFromPool(ActionEnum a)
    {
        int slot = 2 * (int)a;
        for (int i = slot; i <= slot + 1; i++)
        {
            UnitState s = statePool[i];
            if (s != null)
            {
                statePool[i] = null;
                return s;
            }
        }
        return null;
    }

    void Release(UnitState state)
    {
        if (state == null)
            return;
        int slot = 2 * (int)state.action;
        // A state already pooled is not pooled twice, so that two requests never share it.
        if (statePool[slot] == state || statePool[slot + 1] == state)
            return;
        state.OnRelease();
        if (statePool[slot] == null)
            statePool[slot] = state;
        else if (statePool[slot + 1] == null)
            statePool[slot + 1] = state;
    }

    public bool CanPerform(ActionEnum a, ActionData data, int index)
    {
        if (a == ActionEnum.SkillA)
            return character != null && character.IsSkillReady(index);
        if (a == ActionEnum.SkillB)
            return character != null && character.IsSkillReady(-1);
        return true;
    }

    public void ApplyQueuedState()
    {
        UnitState queued = queuedState;
        queuedState = null;
        if (queued == null)
            return;
        if (!queued.CanStart())
        {
            Release(queued);
            return;
        }
        // The released running state leaves at once so that it is not interrupted and pooled again.
        UnitState running = runningState;
        runningState = null;
        Release(running);
        if (nextState != null)
            Release(nextState);
        nextState = queued;
        queued.OnRequested();
    }

    public void DiscardQueuedState()
    {
        if (queuedState == null)
            return;
        UnitState q = queuedState;
        queuedState = null;
        Release(q);
    }

    public void SetMoveInput(float x, float y, float z)
    {
        moveInput = new Vector3(x, y, z);
    }

    public void DeactivateAfterStart()
    {
        deactivateAfterStart = true;
    }
}

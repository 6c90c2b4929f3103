using VornaEngine;

// The unit's action states: each request takes a state for its action from the pool or makes one,
// aims it and runs it next or queues it; every tick the next state takes over and the running one plays.
public class UnitActionQueue
{
    const float CrossFadeTime = 0.1f;

    bool restartRunning;

    readonly Unit unit;

    public UnitActionQueue(Unit unit)
    {
        this.unit = unit;
    }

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
        if (unit.comboWindow == 2)
        {
            UnitState current = unit.CurrentState;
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
        UnitState current = queue ? unit.queuedState : unit.CurrentState;
        if (current != null && current.action == a)
        {
            Aim(current, data, heading, index, velocity, attacker, reaction);
            if (!queue && current == unit.runningState && unit.nextState == null && current.RestartsOnRepeat())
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
            if (unit.queuedState != null)
                Release(unit.queuedState);
            unit.queuedState = state;
            return;
        }
        if (unit.nextState != null)
            Release(unit.nextState);
        unit.nextState = state;
        if (a == ActionEnum.SkillA || a == ActionEnum.SkillB)
            state.OnRequested();
    }

    UnitState Create(ActionEnum a, ActionData data, float heading, int index, Vector3 velocity, IAttacker attacker, HitReaction reaction)
    {
        switch (a)
        {
            case ActionEnum.Idle: return new UnitIdleState(unit);
            case ActionEnum.Dead: return new UnitDeadState(unit);
            case ActionEnum.Hit: return new UnitHitState(unit, a, attacker, reaction);
            case ActionEnum.MoveTo: return new UnitMoveState(unit, a, velocity);
            case ActionEnum.Attack: return new UnitAttackState(unit, a, data, heading, index);
            case ActionEnum.SkillA: return new UnitSkillAState(unit, a, data, heading, index);
            case ActionEnum.SkillB: return new UnitSkillBState(unit, a, data, heading);
            default: return new UnitSkillCState(unit, a, unit.ownSkill, data, heading, index);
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
                ((UnitSkillCState)state).Aim(unit.ownSkill, data, heading, index);
                break;
        }
    }

    UnitState TakeFromPool(ActionEnum a)
    {
        int slot = 2 * (int)a;
        for (int i = slot; i <= slot + 1; i++)
        {
            UnitState s = unit.statePool[i];
            if (s != null)
            {
                unit.statePool[i] = null;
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
        if (unit.statePool[slot] == state || unit.statePool[slot + 1] == state)
            return;
        state.OnRelease();
        if (unit.statePool[slot] == null)
            unit.statePool[slot] = state;
        else if (unit.statePool[slot + 1] == null)
            unit.statePool[slot + 1] = state;
    }

    public bool CanPerform(ActionEnum a, ActionData data, int index)
    {
        if (a == ActionEnum.SkillA)
            return unit.character != null && unit.character.IsSkillReady(index);
        if (a == ActionEnum.SkillB)
            return unit.character != null && unit.character.IsSkillReady(-1);
        return true;
    }

    public void ApplyQueuedState()
    {
        UnitState queued = unit.queuedState;
        unit.queuedState = null;
        if (queued == null)
            return;
        if (!queued.CanStart())
        {
            Release(queued);
            return;
        }
        // The released running state leaves at once so that it is not interrupted and pooled again.
        UnitState running = unit.runningState;
        unit.runningState = null;
        Release(running);
        if (unit.nextState != null)
            Release(unit.nextState);
        unit.nextState = queued;
        queued.OnRequested();
    }

    public void DiscardQueuedState()
    {
        if (unit.queuedState == null)
            return;
        UnitState q = unit.queuedState;
        unit.queuedState = null;
        Release(q);
    }

    public void Tick()
    {
        float now = Time.time;
        unit.frameDelta = Time.deltaTime;
        unit.stateElapsed += unit.frameDelta;
        unit.stateStartTime = now;

        if (unit.runningState != null && unit.runningState.IsFinished())
        {
            UnitState finished = unit.runningState;
            finished.OnFinished();
            Release(finished);
            if (unit.runningState == finished)
                unit.runningState = null;
            unit.comboWindow = 0;
            if (unit.nextState == null)
                SetAction(ActionEnum.Idle);
        }

        if (unit.nextState != null)
        {
            if (unit.runningState != null && unit.nextState.action == unit.runningState.action && !unit.nextState.RestartsOnRepeat() && !unit.replayAnimation)
            {
                UnitMoveState runningMove = unit.runningState as UnitMoveState;
                UnitMoveState nextMove = unit.nextState as UnitMoveState;
                if (runningMove != null && nextMove != null)
                    runningMove.velocity = nextMove.velocity;
                UnitState dropped = unit.nextState;
                unit.nextState = null;
                Release(dropped);
            }
            else
            {
                if (unit.runningState != null)
                {
                    UnitState old = unit.runningState;
                    old.OnInterrupted();
                    unit.runningState = null;
                    Release(old);
                }
                unit.runningState = unit.nextState;
                unit.nextState = null;
                Enter(now);
            }
        }
        else if (restartRunning && unit.runningState != null)
        {
            Enter(now);
        }
        restartRunning = false;

        if (unit.runningState != null)
            unit.runningState.Tick();
    }

    void Enter(float now)
    {
        UnitState state = unit.runningState;
        if (unit.stance && state.action != ActionEnum.Idle && state.action != ActionEnum.MoveTo)
            unit.SetStance(false);
        unit.currentAnimation = state.GetAnimationName();
        unit.stateElapsed = 0;
        unit.frameDelta = 0;
        unit.stateStartTime = now;
        unit.comboWindow = 0;
        unit.stateAnimLength = 1.0f;
        if (unit.animation != null && !string.IsNullOrEmpty(unit.currentAnimation))
        {
            if (unit.animation.IsPlaying(unit.currentAnimation))
            {
                unit.animation.Stop(unit.currentAnimation);
                unit.animation.Play(unit.currentAnimation);
            }
            else if (unit.replayAnimation)
            {
                unit.animation.Play(unit.currentAnimation);
            }
            unit.animation.CrossFade(unit.currentAnimation, CrossFadeTime);
            AnimationState s = unit.animation[unit.currentAnimation];
            if (s != null)
                unit.stateAnimLength = s.length;
        }
        unit.replayAnimation = false;
        DiscardQueuedState();
        state.OnEnter();
        PlayActionSound(state.action);
    }

    void PlayActionSound(ActionEnum action)
    {
        if (!GameAssets.SoundEnabled)
            return;
        IUnitDefinition definition = unit.GetUnitDefinition();
        AudioClip[] sounds = definition != null ? definition.ActionSounds : null;
        int i = (int)action;
        if (sounds == null || i >= sounds.Length || sounds[i] == null)
            return;
        AudioSource source = unit.GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(sounds[i]);
    }

    // The phase animations of Hit and of an action's follow-up: played from the current time on.
    public void PlayPhaseAnimation(string name)
    {
        unit.currentAnimation = name;
        float length = 1.0f;
        if (unit.animation != null)
        {
            unit.animation.Play(name);
            AnimationState s = unit.animation[name];
            if (s != null)
                length = s.length;
        }
        unit.stateAnimLength = unit.stateElapsed + length;
    }
}

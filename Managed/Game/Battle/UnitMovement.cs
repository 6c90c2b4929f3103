using VornaEngine;

// How the unit moves: pushes through its controller, its speed and velocity, the root motion of
// its attacks and the nearest pathway point.
public class UnitMovement
{
    const float PushRest = 0.00001f;

    readonly Unit unit;

    public UnitMovement(Unit unit)
    {
        this.unit = unit;
    }

    // The push velocity moves the unit through its controller unless a state holds it in place.
    public void ApplyPush()
    {
        if (unit.holdPosition)
        {
            unit.pushVelocity = Vector3.zero;
        }
        else if (unit.controller != null && unit.controller.enabled)
        {
            float dt = Time.deltaTime;
            unit.controller.Move(unit.pushVelocity * dt);
            if (unit.controller.isGrounded)
            {
                unit.pushVelocity = Vector3.MoveTowards(unit.pushVelocity, Vector3.zero, 20f * dt);
                unit.pushVelocity.y = Mathf.Max(unit.pushVelocity.y, 0);
            }
            unit.pushVelocity += Physics.gravity * dt;
        }
    }

    public bool IsGrounded()
    {
        return unit.controller != null && unit.controller.isGrounded;
    }

    public void SetMoveEffect(bool on)
    {
        Behaviour b = unit.moveEffect as Behaviour;
        ParticleEmitter emitter = unit.moveEffect as ParticleEmitter;
        if (b != null)
            b.enabled = on;
        else if (emitter != null)
            emitter.emit = on;
        else if (unit.moveEffect != null)
            unit.moveEffect.gameObject.active = on;
    }

    public Vector3 PushVector(Vector3 push, Vector3 direction)
    {
        direction.y = 0;
        if (direction.sqrMagnitude < 0.000001f)
            direction = MathUtil.DirectionFromYaw(unit.transform.eulerAngles.y);
        else
            direction = direction.normalized;
        Vector3 up = new Vector3(0, 1, 0);
        Vector3 right = Vector3.Cross(up, direction);
        return right * push.x + up * push.y + direction * push.z;
    }

    public void Push(Vector3 v)
    {
        Rigidbody body = unit.GetComponent<Rigidbody>();
        float mass = body != null ? body.mass : 1f;
        Vector3 dv = v / mass;
        float speed = unit.pushVelocity.magnitude;
        if (speed <= PushRest)
        {
            unit.pushVelocity = dv;
            return;
        }
        Vector3 dir = unit.pushVelocity / speed;
        float along = Vector3.Dot(dv, dir);
        Vector3 side = dv - dir * along;
        if (along > 0)
            unit.pushVelocity = dir * Mathf.Max(along, speed) + side;
        else
            unit.pushVelocity += dv;
    }

    public float MoveSpeed()
    {
        float speed = unit.character != null ? unit.character.GetMoveSpeed() * 0.25f : 0f;
        return speed + (unit.stance ? 5f : 0f);
    }

    public Vector3 MoveVelocity()
    {
        UnitMoveState move = unit.CurrentState as UnitMoveState;
        return move != null ? move.velocity : Vector3.zero;
    }

    public PathwayPoint NearestPathwayPoint()
    {
        PathwayNetwork network = PathwayNetwork.Instance;
        return network != null ? network.FindNearestPoint(unit.transform.position, unit.pathwayCache) : null;
    }

    public Vector3 RootMotionBetween(float t)
    {
        UnitAttackState attack = unit.runningState as UnitAttackState;
        if (attack == null || attack.data == null || !attack.data.RootMotion)
            return Vector3.zero;
        return attack.data.MotionBetween(unit.stateElapsed, t);
    }

    // Where the root motion of a running Attack leaves the unit at the end of its main and follow-up
    // animations, and how long until then; the unit's position without such an attack.
    public Vector3 PredictActionEnd(out float remaining)
    {
        remaining = 0;
        UnitAttackState attack = unit.runningState as UnitAttackState;
        ActionData data = attack != null ? attack.data : null;
        if (data == null || !data.RootMotion)
            return unit.transform.position;
        float end = ClipLength(data.Animation) + ClipLength(data.FollowUpAnimation);
        remaining = Mathf.Max(end - unit.stateElapsed, 0);
        return unit.transform.position + unit.transform.TransformDirection(data.MotionBetween(unit.stateElapsed, end));
    }

    float ClipLength(string name)
    {
        if (unit.animation == null || string.IsNullOrEmpty(name))
            return 0;
        AnimationState s = unit.animation[name];
        return s != null ? s.length : 0;
    }
}

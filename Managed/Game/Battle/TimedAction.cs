using System;
using VornaEngine;

// One action of a timed action sequence, on its target or on the sequence's own object.
[Serializable]
public class TimedAction
{
    public Transform target;
    public ParticleEmitter emitter;
    public TimedActionSequence.ActionKind kind;
    public float delay;

    public void Execute(TimedActionSequence owner)
    {
        Transform t = target != null ? target : owner.transform;
        switch (kind)
        {
            case TimedActionSequence.ActionKind.DestroyTarget:
                DestroyAfterDelay(t);
                break;
            case TimedActionSequence.ActionKind.DestroyTargetIfChildless:
                if (t.childCount == 0)
                    DestroyAfterDelay(t);
                break;
            case TimedActionSequence.ActionKind.EnableEmitter:
                if (emitter != null)
                    emitter.emit = true;
                break;
            case TimedActionSequence.ActionKind.DisableEmitter:
                if (emitter != null)
                    emitter.emit = false;
                break;
            case TimedActionSequence.ActionKind.DisableEmitterIfChildless:
                if (emitter != null && t.childCount == 0)
                    emitter.emit = false;
                break;
            case TimedActionSequence.ActionKind.Attach:
                if (target != null)
                    target.parent = owner.transform;
                break;
            case TimedActionSequence.ActionKind.Detach:
                if (target != null)
                    target.parent = null;
                break;
        }
    }

    void DestroyAfterDelay(Transform t)
    {
        VornaEngine.Object.Destroy(t.gameObject, delay);
    }
}

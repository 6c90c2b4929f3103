using VornaEngine;

// A child spawner with its own schedule that lives while the units carrying it, its units or its
// special objects live.
public class SubWaveSpawner : WaveSpawner
{
    public int carriers;
    public bool armed;

    public void AttachCarrier()
    {
        carriers += 1;
        armed = true;
    }

    public void ReleaseCarrier()
    {
        carriers -= 1;
        TryFinish();
    }

    public override void OnUnitRemoved(object unit, bool counted)
    {
        base.OnUnitRemoved(unit, counted);
        TryFinish();
    }

    protected override void OnChildUnitRemoved(object unit, bool counted, int cost)
    {
        base.OnChildUnitRemoved(unit, counted, cost);
        TryFinish();
    }

    public override void OnOtherRemoved(object other, bool counted)
    {
        base.OnOtherRemoved(other, counted);
        TryFinish();
    }

    public override void OnAllSpawned()
    {
        RaiseAllSpawned();
        if (waveSet != null && waveSet.loop)
            ResetSchedule();
        else
            TryFinish();
    }

    public bool TryFinish()
    {
        if (!IsScheduleDone() && !(armed && carriers < 1))
            return false;
        enabled = false;
        if (carriers > 0 || alive > 0 || others > 0)
            return false;
        Destroy(gameObject);
        return true;
    }
}

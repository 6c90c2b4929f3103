// A projectile that remembers the last one launched.
public class RecordingProjectile : Projectile
{
    public static RecordingProjectile Last;

    public override void Launch(IAttacker owner, ActionData data, ActionEvent hit, HitStats stats, VornaEngine.Vector3 push)
    {
        base.Launch(owner, data, hit, stats, push);
        Last = this;
    }
}

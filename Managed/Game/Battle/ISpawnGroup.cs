// A spawn group as its members see it: it counts them (with its parent groups) and hears when one
// is gone.
public interface ISpawnGroup
{
    void CountMember(SpawnMember member, int weight);
    void MemberGone(SpawnMember member, bool retired);
}

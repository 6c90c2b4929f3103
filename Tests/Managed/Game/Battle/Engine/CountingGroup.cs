// A spawn group and area that count what their members tell them.
public class CountingGroup : ISpawnGroup, ISpawnArea
{
    public int Members, Weight, Gone, Active, Refreshes;

    public void CountMember(SpawnMember member, int weight)
    {
        Members++;
        Weight += weight;
    }

    public void MemberGone(SpawnMember member, bool retired)
    {
        Gone++;
    }

    public void ChangeActiveCount(int delta)
    {
        Active += delta;
    }

    public void Refresh()
    {
        Refreshes++;
    }
}

using VornaEngine;

// Links a spawned object to the group that counts it and to the area that produced it.
public class SpawnMember : MonoBehaviour
{
    public ISpawnGroup Group;
    public ISpawnArea Area;
    public int Weight;

    public int GetWeight()
    {
        return Weight;
    }

    public void Bind(ISpawnGroup group, int weight)
    {
        Group = group;
        Weight = weight;
        if (group != null)
            group.CountMember(this, weight);
    }

    public void SetArea(ISpawnArea area)
    {
        Area = area;
        if (area != null)
            area.ChangeActiveCount(1);
    }

    public void Despawn()
    {
        if (Group == null)
            return;
        Group = null;
        Destroy(gameObject);
    }

    public void Retire()
    {
        if (Group != null)
        {
            ISpawnGroup group = Group;
            Group = null;
            group.MemberGone(this, true);
            Destroy(gameObject, 1);
        }
        if (Area != null)
        {
            ISpawnArea area = Area;
            Area = null;
            area.ChangeActiveCount(-1);
            area.Refresh();
        }
    }
}

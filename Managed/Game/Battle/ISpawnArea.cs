// A spawn area as its members see it: a count of its live members, refreshed when one goes.
public interface ISpawnArea
{
    void ChangeActiveCount(int delta);
    void Refresh();
}

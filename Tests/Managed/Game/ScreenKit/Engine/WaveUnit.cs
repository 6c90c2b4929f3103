using System.Collections.Generic;
using VornaEngine;

// A spawned unit of the spawner tests: keeps its data and squad.
public class WaveUnit : MonoBehaviour, ISpawnedUnit
{
    public DataTableBase data;
    public List<ISpawnedUnit> squad;

    public void SetUnitData(DataTableBase d) { data = d; }
    public void JoinSquad(List<ISpawnedUnit> s) { squad = s; }
}

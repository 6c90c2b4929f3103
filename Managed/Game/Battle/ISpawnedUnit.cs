using System.Collections.Generic;

// The parts of a spawned unit the wave spawner fills: its data and the squad it joins.
public interface ISpawnedUnit
{
    void SetUnitData(DataTableBase data);
    void JoinSquad(List<ISpawnedUnit> squad);
}

using System.Collections.Generic;

// A list of units.
public class UnitList : List<Unit>
{
}

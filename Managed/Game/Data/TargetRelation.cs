using System;

// The relation mask of a target search: which relations of the asking unit to a target match.
[Flags]
public enum TargetRelation
{
    None = 0,
    Self = 0x01,
    SameGroup = 0x02,
    SameSide = 0x04,
    AlliedSide = 0x08,
    HostileSide = 0x20,
    Any = 0xFF,
}

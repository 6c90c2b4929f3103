// What an authored reward definition grants; its kind hook answers the number.
public enum RewardKind
{
    None = 0,
    Item = 1,
    Character = 2,
    Supporter = 3,
}

// The kinds of the player's currencies and points, as the currency operations and reward slots
// number them; any other number names none.
public enum CurrencyKind
{
    None = 0,
    Currency1 = 1,
    Currency2 = 2,
    Stored = 3,
    PointsA = 4,
    PointsB = 5,
    Experience = 6,
}

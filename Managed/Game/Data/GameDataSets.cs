// The definition sets and the bonus affinity the saved records resolve through, until the game data
// object fills this in itself.
public static class GameDataSets
{
    public static ItemTableSet Items;
    public static SupporterTableSet Supporters;
    public static ExtendedUnitTableSet ExtendedUnits;
    public static AuxTableSet Stages;
    public static int BonusAffinity;
}

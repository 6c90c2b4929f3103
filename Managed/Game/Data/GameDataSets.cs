// The definition sets and the bonus affinity the saved records resolve through; the game data
// manager fills them when it wakes up and after a load.
public static class GameDataSets
{
    public static ItemTableSet Items;
    public static SupporterTableSet Supporters;
    public static ExtendedUnitTableSet ExtendedUnits;
    public static AuxTableSet Stages;
    public static int BonusAffinity;
}

// Which page of the upgrade screen to open, the entry being upgraded or filled, and the entry picked for it.
public class UpgradeEntryParam
{
    public string pageKey;
    public ItemCharSupporterInfo entry;
    public ItemCharSupporterInfo chosen;
}

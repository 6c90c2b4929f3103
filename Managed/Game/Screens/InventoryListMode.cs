// Which entries the inventory screen's list lets in, as its list mode numbers them.
public enum InventoryListMode
{
    All = 0,
    OfSubkind = 1,
    CharactersOnly = 2,
    SupportersOnly = 3,
}

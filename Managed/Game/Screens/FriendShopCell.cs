using VornaEngine;

// One product of the friend-point shop as a cell: its icon and whether it is within its sale time.
public class FriendShopCell : IPackageSource
{
    public GameItemmallData.Data product;
    public ItemCharSupporterInfo info;
    public Texture2D icon;
    public bool active;

    public object ProductEntry { get { return product; } }
    public string DisplayName { get { return product != null ? FriendShopProduct.Name(product) : null; } }
}

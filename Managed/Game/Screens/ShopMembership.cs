using System.Collections.Generic;

// The paid membership is the item mall's tier: its level, the next tier's purchase and the raise.
public class ShopMembership : IMembershipStore
{
    public int MembershipLevel
    {
        get { return GUIShangChengStateHandler.PlayerTier(); }
    }

    public void BuyMembership(object products, GUIStateHandler screen)
    {
        GUIShangChengStateHandler.BuyNextTier(products as List<GameItemmallData.Data>, screen);
    }

    public void RaiseMaximum(int level, int flag)
    {
        GUIShangChengStateHandler.RaiseMaximum(level, flag != 0);
    }
}

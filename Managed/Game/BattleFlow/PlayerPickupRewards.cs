// What a field pickup grants, added to the player state.
public class PlayerPickupRewards : IPickupRewards
{
    readonly GameDataManager data;

    public PlayerPickupRewards(GameDataManager data)
    {
        this.data = data;
    }

    public void AddItem(InvItemData item)
    {
        data.AddItemInstance(item, true);
    }

    public int AddItems(ItemDataTable template, int copies, int secondValue)
    {
        return data.AddItems(template, copies, secondValue, true);
    }

    public void AddCounter(int kind, int amount)
    {
        data.AddCurrency(kind, amount);
    }
}

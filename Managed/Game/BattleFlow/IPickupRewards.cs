// What a field pickup grants through the player data.
public interface IPickupRewards
{
    void AddItem(InvItemData item);
    int AddItems(ItemDataTable template, int copies, int secondValue);
    void AddCounter(int kind, int amount);
}

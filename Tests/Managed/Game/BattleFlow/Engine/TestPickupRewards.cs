using System.Collections.Generic;

// Player data that lists what a pickup granted.
public class TestPickupRewards : IPickupRewards
{
    public readonly List<string> Log = new List<string>();

    public void AddItem(InvItemData item)
    {
        Log.Add("item " + item.record.id);
    }

    public int AddItems(ItemDataTable template, int copies, int secondValue)
    {
        Log.Add("items " + template.id + " x" + copies + " " + secondValue);
        return copies;
    }

    public void AddCounter(int kind, int amount)
    {
        Log.Add("counter " + kind + " +" + amount);
    }
}

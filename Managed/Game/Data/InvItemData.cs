// One item the player owns: its record and level.
public class InvItemData : ISaveRecord
{
    public ItemDataTable record;
    public int level;

    // Adds the item's statistics bonuses.
    public void ComputeStats(int[] bonus, bool withLevel)
    {
        if (record != null)
            AttribBonusData.AddAll(record.bonuses, bonus, record);
    }

    public void Serialize(SaveSerializer writer)
    {
        writer.WriteInt(record != null ? record.GetId() : 0);
        writer.WriteInt(level);
    }

    // Resolves the record through the lookup the game data sets.
    public static System.Func<int, ItemDataTable> FindRecord = id => null;

    public static InvItemData Read(SaveDeserializer reader)
    {
        InvItemData item = new InvItemData();
        item.record = FindRecord(reader.ReadInt());
        item.level = reader.ReadInt();
        return item;
    }
}

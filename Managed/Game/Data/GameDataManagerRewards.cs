// Rewards from descriptions: the record a description names and the owned records it binds.
public partial class GameDataManager
{
    // A uid text names a record unless it is empty or the none-text.
    public static bool IsGiven(string uid)
    {
        return !string.IsNullOrEmpty(uid) && uid != SaveFormat.FalseWord;
    }

    public RewardSlot ResolveReward(IRewardDescription description)
    {
        RewardSlot slot = new RewardSlot();
        slot.kind = description.CurrencyKind;
        if (slot.kind != 0)
            return slot;
        int id = description.TemplateId;
        if (IsGiven(description.ItemUid))
            slot.item = itemTables != null ? itemTables.LocateEntry(id) : null;
        else if (IsGiven(description.CharacterUid))
            slot.unit = characterTables != null ? characterTables.LocateEntry(id) : null;
        else if (IsGiven(description.SupporterUid))
            slot.unit = supporterTables != null ? supporterTables.LocateEntry(id) : null;
        return slot;
    }

    static bool IsCurrencyKind(int kind)
    {
        return kind >= 1 && kind <= 6;
    }

    public LoadoutSlot BindReward(IRewardDescription description, RewardSlot slot)
    {
        LoadoutSlot bound = new LoadoutSlot();
        bound.reference = slot ?? ResolveReward(description);
        bound.extra = description.Count;
        if (!IsCurrencyKind(bound.reference.kind))
        {
            bound.item = IsGiven(description.ItemUid) ? FindItem(description.ItemUid) : null;
            bound.character = IsGiven(description.CharacterUid) ? FindCharacter(description.CharacterUid) : null;
            bound.supporter = IsGiven(description.SupporterUid) ? FindSupporter(description.SupporterUid) : null;
        }
        return bound;
    }
}

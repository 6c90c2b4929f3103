// The prize of a stage or battle result: the uid texts of the item, character and supporter
// granted (each the no-change text when none was), the currency kind, template id and count,
// and the prize index (1-based; 0 or less: no prize).
public class RewardRecord : IRewardDescription
{
    public int M112;
    public int prizeIndex;
    public int kind;
    public int templateId;
    public int count;
    public string itemUid;
    public string characterUid;
    public string supporterUid;

    string IRewardDescription.ItemUid { get { return itemUid; } }
    string IRewardDescription.CharacterUid { get { return characterUid; } }
    string IRewardDescription.SupporterUid { get { return supporterUid; } }
    int IRewardDescription.CurrencyKind { get { return kind; } }
    int IRewardDescription.TemplateId { get { return templateId; } }
    int IRewardDescription.Count { get { return count; } }
}

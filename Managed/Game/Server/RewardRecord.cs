// The prize of a stage or battle result as a reward description; its members are the catalogue's.
public partial class RewardRecord : IRewardDescription
{
    string IRewardDescription.ItemUid { get { return itemUid; } }
    string IRewardDescription.CharacterUid { get { return characterUid; } }
    string IRewardDescription.SupporterUid { get { return supporterUid; } }
    int IRewardDescription.CurrencyKind { get { return kind; } }
    int IRewardDescription.TemplateId { get { return templateId; } }
    int IRewardDescription.Count { get { return count; } }
}

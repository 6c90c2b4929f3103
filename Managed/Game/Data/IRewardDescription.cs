// A reward as a reply describes it: the uid texts of the item, character and supporter it names
// (empty or the none-text when it names none), its currency kind, template id and count.
public interface IRewardDescription
{
    string ItemUid { get; }
    string CharacterUid { get; }
    string SupporterUid { get; }
    int CurrencyKind { get; }
    int TemplateId { get; }
    int Count { get; }
}

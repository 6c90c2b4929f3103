// The referenced card of a card item (category 5): the template item, character or supporter it
// stands for, built once and kept by whoever holds the templates; null when none can be built.
public interface ICardTemplateSource
{
    InvItemData TemplateItem(ItemDataTable card);
    CharAttrib TemplateCharacter(ItemDataTable card);
    SupporterAttrib TemplateSupporter(ItemDataTable card);
}

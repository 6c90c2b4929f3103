using VornaEngine;

// The preview a result screen shows for a reward: a copy of what an entry already carries, else
// a record made from its source and count; none for a currency.
public static class ResultRewardPreview
{
    public static LoadoutSlot Build(LoadoutSlot entry)
    {
        if (entry == null)
            return null;
        RewardSlot source = entry.reference;
        if (source != null && source.Currency != CurrencyKind.None)
            return null;
        bool carries = entry.item != null || (entry.character != null && entry.character.record != null)
            || (entry.supporter != null && entry.supporter.record != null);
        if (carries)
        {
            LoadoutSlot copy = new LoadoutSlot();
            copy.reference = source;
            copy.extra = entry.extra;
            if (entry.item != null)
            {
                copy.item = entry.item.Clone();
                if (copy.item.record == null || copy.item.record.category != ItemDataTable.EquipmentKind)
                    copy.item.count = entry.extra;
            }
            else if (entry.character != null && entry.character.record != null)
                copy.character = entry.character.Clone();
            else
                copy.supporter = entry.supporter.Clone();
            return copy;
        }
        return FromSource(source, entry.extra);
    }

    public static LoadoutSlot FromSource(RewardSlot source, int count)
    {
        if (source == null || source.Currency != CurrencyKind.None)
            return null;
        LoadoutSlot made = new LoadoutSlot();
        made.reference = source;
        made.extra = count;
        if (DataTableBase.IsPresent(source.item))
            made.item = source.item.category == ItemDataTable.EquipmentKind
                ? InvItemData.CreateCopy(source.item, 1, count)
                : InvItemData.CreateCopy(source.item, count, 0);
        else if (source.unit is DataTable && DataTableBase.IsPresent(source.unit))
        {
            CharAttrib c = CharAttrib.CreateSnapshot((DataTable)source.unit, count);
            c.exp = 0;
            made.character = c;
        }
        else if (source.unit is SupporterDataTable && DataTableBase.IsPresent(source.unit))
            made.supporter = SupporterAttrib.CreateSnapshot((SupporterDataTable)source.unit, count);
        else
            return null;
        return made;
    }
}

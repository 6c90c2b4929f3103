// What the formation screen offers the detail overlay: it is told the entry whose weapon to show.
public interface IFormationWeaponView
{
    void ShowWeaponOf(ItemCharSupporterInfo info);
}

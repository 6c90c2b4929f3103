using System.Collections.Generic;
using VornaEngine;

// Stands for the formation screen: writes down the entries it is told.
public class FormationViewProbe : MonoBehaviour, IFormationWeaponView
{
    public readonly List<ItemCharSupporterInfo> Told = new List<ItemCharSupporterInfo>();

    public void ShowWeaponOf(ItemCharSupporterInfo info)
    {
        Told.Add(info);
    }
}

using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class PlayerInventoryTests
{
    static InvItemData Stack(GameDataManager m, ItemDataTable template, int count)
    {
        InvItemData item = InvItemData.CreateCopy(template, count, 0);
        Assert.IsTrue(m.AddItemInstance(item, false));
        return item;
    }

    [Test]
    public void ConsumingAKindWalksFromTheEndAndChecksTheCoverFirst()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            InvItemData earlier = Stack(m, rig.Potion, 3);
            InvItemData later = Stack(m, rig.Potion, 3);
            Assert.AreEqual(5, m.ConsumeItemsOfKind(rig.Potion, 5, false));
            Assert.AreEqual(1, m.items.Count);
            Assert.IsTrue(m.items[0] == earlier);
            Assert.AreEqual(1, earlier.count);
            Assert.IsFalse(m.items.Contains(later));
            m.RemoveItem(earlier);

            InvItemData a = Stack(m, rig.Potion, 2), b = Stack(m, rig.Potion, 2);
            Assert.AreEqual(0, m.ConsumeItemsOfKind(rig.Potion, 5, false));
            Assert.AreEqual(2, m.items.Count);
            Assert.AreEqual(4, a.count + b.count);
            Assert.AreEqual(4, m.ConsumeItemsOfKind(rig.Potion, 5, true));
            Assert.AreEqual(0, m.items.Count);

            Stack(m, rig.Armor, 1);
            Assert.AreEqual(0, m.ConsumeItemsOfKind(rig.Armor, 1, true), "equipment is not consumed by kind");
            Assert.AreEqual(0, m.ConsumeItemsOfKind(rig.Potion, 0, true));
            Assert.AreEqual(0, m.ConsumeItem(m.items[0], 1, true));
            InvItemData c = Stack(m, rig.Potion, 3);
            Assert.AreEqual(0, m.ConsumeItem(c, 5, false));
            Assert.AreEqual(2, m.ConsumeItem(c, 2, false));
            Assert.AreEqual(1, m.ConsumeItem(c, 5, true));
            Assert.IsFalse(m.items.Contains(c));
        }
    }

    [Test]
    public void EquipmentIsUniqueAndEverythingElseStacks()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            rig.Reports.Calls.Clear();
            Assert.AreEqual(2, m.AddItems(rig.Armor, 2, 1, false));
            Assert.AreEqual(2, m.items.Count);
            Assert.IsTrue(m.items[0].uid != m.items[1].uid && m.items[0].count == 1 && m.items[1].grade == 1);
            Assert.IsTrue(m.items[0].isNew);
            Assert.AreEqual(GameDataTexts.EquipmentWord + " 1 0", rig.Reports.Calls[0]);
            Assert.AreEqual(2, rig.Reports.Calls.Count);
            Assert.AreEqual(4, m.AddItems(rig.Potion, 4, 0, true));
            Assert.AreEqual(3, m.AddItems(rig.Potion, 3, 0, true));
            Assert.AreEqual(0, m.AddItems(rig.Potion, -1, 0, true));
            Assert.AreEqual(3, m.items.Count);
            Assert.AreEqual(7, m.CountItems(rig.Potion.id));
            Assert.AreEqual(2, m.CountItems(rig.Armor.id));
            Assert.IsTrue(m.HasItem(rig.Potion.id) && !m.HasItem(rig.Charm.id));
            Assert.AreEqual(2, new List<InvItemData>(m.ItemsWithTemplateId(rig.Armor.id)).Count);
            Assert.AreEqual(1, new List<InvItemData>(m.ItemsOfTemplate(rig.Potion)).Count);
            Assert.IsNull(m.FindItem(""));
            Assert.IsNull(m.FindItem(null));
            Assert.IsTrue(m.FindItem(m.items[1].uid) == m.items[1]);

            Assert.IsTrue(m.AddItemStacked(InvItemData.CreateCopy(rig.Potion, 2, 0), true));
            Assert.AreEqual(9, m.CountItems(rig.Potion.id));
            Assert.AreEqual(3, m.items.Count);
            InvItemData empty = InvItemData.CreateCopy(rig.Charm, 0, 0);
            Assert.IsTrue(m.AddItemStacked(empty, true), "equipment is always added");
            Assert.AreEqual(4, m.items.Count);
            m.RemoveItem(m.items[2]);
            Assert.IsFalse(m.AddItemStacked(InvItemData.CreateCopy(rig.Potion, 0, 0), true));
            Assert.IsTrue(m.AddItemStacked(InvItemData.CreateCopy(rig.Potion, 2, 0), false));
            Assert.IsFalse(m.items[m.items.Count - 1].isNew);
            InvItemData stranger = InvItemData.CreateCopy(rig.Potion, 1, 0);
            Assert.IsFalse(m.RemoveItem(stranger));
        }
    }

    [Test]
    public void CharactersAndSupportersTakeDefaultsAndTeamMembersStay()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            rig.Reports.Calls.Clear();
            long next = CharAttrib.nextUid;
            CharAttrib hero = m.CreateCharacter(rig.Hero, -1, -1, false);
            Assert.AreEqual(next.ToString(), hero.uid);
            Assert.AreEqual(rig.Hero.defaultGrade, hero.rank);
            Assert.AreEqual(rig.Hero.baseLevel, hero.level);
            Assert.AreEqual(rig.Hero.value2, hero.quality);
            Assert.AreEqual(5, hero.equipment.Length);
            Assert.AreEqual(GameDataTexts.CharacterGradeWord + " -1 1|" + GameDataTexts.CharacterLevelWord + " -1 0|"
                + GameDataTexts.CharacterOwnershipWord + " 1001 1", string.Join("|", rig.Reports.Calls.ToArray()));
            CharAttrib mage = m.CreateCharacter(rig.Mage, 4, 7, true);
            Assert.AreEqual(4, mage.rank);
            Assert.AreEqual(7, mage.level);
            SupporterAttrib helper = m.CreateSupporter(rig.Helper, -1, false);
            Assert.AreEqual(rig.Helper.baseGrade, helper.grade);
            Assert.AreEqual(rig.Helper.GetAffinity(), helper.affinity);
            Assert.AreEqual(GameDataTexts.SupporterOwnershipWord + " 3001 1", rig.Reports.Calls[rig.Reports.Calls.Count - 1]);
            SupporterAttrib other = m.CreateSupporter(rig.Helper, 3, false);
            Assert.AreEqual(3, other.grade);

            m.teamMembers = new List<string> { "", hero.uid };
            m.teamSupporter = helper.uid;
            Assert.IsFalse(m.RemoveCharacter(hero));
            Assert.IsTrue(m.FindCharacter(hero.uid) == hero);
            Assert.IsFalse(m.RemoveSupporter(helper));
            Assert.IsTrue(m.RemoveSupporter(other));
            Assert.IsTrue(m.RemoveCharacter(mage));
            Assert.IsFalse(m.RemoveCharacter(mage));
            Assert.IsFalse(m.IsInTeam(""), "an empty place is no member");
            Assert.IsTrue(m.IsInTeam(hero.uid) && m.IsTeamSupporter(helper.uid));
            m.teamSupporter = "";
            Assert.IsFalse(m.IsTeamSupporter(""));
            m.markedIds.Add(12);
            Assert.IsTrue(m.IsMarked(12) && !m.IsMarked(13));
            Assert.AreEqual(1, m.CountCharactersOfLevel(3));
            Assert.AreEqual(0, m.CountCharactersOfLevel(4));
            Assert.AreEqual(1, m.CountCharactersOfGrade(2));
        }
    }

    [Test]
    public void TheFirstTeamIsBuiltWithItsPowerAndWearers()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            rig.Hero.statTemplate.MaxHp = 100;
            rig.Hero.statTemplate.Attack = 20;
            rig.Hero.statTemplate.Defence = 10;
            CharAttrib hero = m.CreateCharacter(rig.Hero, 0, 3, false);
            CharAttrib mage = m.CreateCharacter(rig.Mage, 0, 1, false);
            SupporterAttrib helper = m.CreateSupporter(rig.Helper, 0, false);
            m.teamMembers = new List<string> { hero.uid, "", "99999", mage.uid };
            m.teamSupporter = helper.uid;
            m.bonusAffinity = 0;
            int power;
            List<CharAttrib> team = m.BuildTeam(out power);
            Assert.AreEqual(2, team.Count);
            Assert.IsTrue(team[0] == hero && team[1] == mage);
            Assert.AreEqual(power, m.teamPower);
            int expected = hero.ComputePower(new UnitAttrib(), helper, null, team) + mage.ComputePower(new UnitAttrib(), helper, null, team);
            Assert.AreEqual(expected, power);
            Assert.IsTrue(power > 0);
            int total1, total2;
            m.teamPower = -1;
            m.BuildTeamTotals(out total1, out total2);
            Assert.AreEqual(-1, m.teamPower, "the totals leave the power alone");
            UnitAttrib r = new UnitAttrib();
            hero.RebuildWith(r, helper, null, team);
            int attack = r.Attack, defence = r.Defence;
            mage.RebuildWith(r, helper, null, team);
            Assert.AreEqual(attack + r.Attack, total1);
            Assert.AreEqual(defence + r.Defence, total2);

            m.storeLevel = 3;
            mage.quality = hero.quality + 1;
            m.bonusAffinity = hero.quality;
            m.BuildTeam(out power);
            Assert.AreEqual(hero.ComputePower(new UnitAttrib(), helper, GameDataManager.CreateStoreBonuses(3), team)
                + mage.ComputePower(new UnitAttrib(), helper, null, team), power, "only the bonus affinity gains the store bonuses");

            m.AddItems(rig.Armor, 1, 0, true);
            InvItemData armor = m.items[m.items.Count - 1];
            InvItemData displaced;
            Assert.AreEqual(-1, m.FindItemWearer(armor));
            Assert.AreEqual(1, mage.CanUse(armor, -1, out displaced, true, false));
            Assert.AreEqual(rig.Mage.kind, m.FindItemWearer(armor));
            Assert.AreEqual(-1, m.FindSecondTeamItemWearer(armor));
            m.AddItems(rig.Charm, 1, 0, true);
            InvItemData charm = m.items[m.items.Count - 1];
            Assert.AreEqual(0, helper.TryEquip(charm, -1, out displaced, true));
            Assert.AreEqual(rig.Helper.kind, m.FindItemWearer(charm));
            m.secondTeamSupporter = helper.uid;
            Assert.AreEqual(rig.Helper.kind, m.FindSecondTeamItemWearer(charm));
            Assert.AreEqual(-1, m.FindItemWearer(null));
        }
    }
}

using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The quick-use item slots: filled from the equipped consumables, refreshed once a second, used on
// the party and confirmed by the server when online.
[TestFixture]
public class HudItemSlotTests
{
    sealed class Potion : IUsableItem
    {
        public StatusEffectDef[] Effects { get { return null; } }
        public RecoveryEntry[] Recoveries { get { return new[] { new RecoveryEntry { HealFlat = 10 } }; } }
    }

    static InvItemData Item(int id, int kind, int count)
    {
        ItemDataTable r = Records.ItemDefinition(id, 0, 0);
        r.category = kind;
        InvItemData item = (InvItemData)ScriptableObject.CreateInstance(typeof(InvItemData));
        item.record = r;
        item.count = count;
        return item;
    }

    static HUDItemSlot Slot(GameHUD hud, int i)
    {
        HUDItemSlot slot = hud.itemSlots[i];
        slot.icon = new GameObject("Icon " + i, typeof(GUITexture)).GetComponent<GUITexture>();
        slot.countText = new GameObject("Count " + i, typeof(GUIText)).GetComponent<GUIText>();
        slot.cooldownText = new GameObject("Cooldown " + i, typeof(GUIText)).GetComponent<GUIText>();
        return slot;
    }

    static void Drop(HUDItemSlot slot)
    {
        foreach (Component c in new Component[] { slot.icon, slot.countText, slot.cooldownText })
            VornaEngine.Object.DestroyImmediate(c.gameObject);
    }

    [Test]
    public IEnumerator SlotsFillFromTheEquippedItemsAndAUseHealsThePartyOnce()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001).record.statTemplate.MaxHp = 50;
            HUDItemSlot s0 = Slot(hud, 0);
            HUDItemSlot s1 = Slot(hud, 1);
            InvItemData potion = Item(4005, 2, 150);
            rig.Data.ItemsById[4005] = potion;
            rig.Data.ItemsById[4006] = Item(4006, 3, 1);
            rig.Data.Equipped.Add(4005);
            rig.Data.Equipped.Add(4007);
            rig.Data.usable = new Potion();
            rig.Data.itemCooldown = 4.5f;
            foreach (object step in rig.SetUp())
                yield return step;
            Assert.AreEqual(4005, s0.itemId, "an owned equipped item");
            Assert.AreEqual(0, s1.itemId, "one the player does not own stays empty");
            Assert.IsTrue(s0.icon.texture == potion.record.GetEntry());
            Assert.IsTrue(hud.itemPanelButton.IsToggled() && hud.itemPanelButton.enabled, "the item panel opens");
            Assert.IsTrue(s0.icon.gameObject.active);

            hud.SetState(2);
            hud.Members.RefreshItemSlots();
            Assert.AreEqual("99", s0.countText.text, "at most 99 shown");
            Assert.IsTrue(s0.button.enabled);

            CharacterBase c = hud.selectedUnit.character;
            c.Hp = 100;
            Assert.IsTrue(hud.UseSlotItem(0));
            Assert.AreEqual(1100, c.Hp, "ten points healed");
            Assert.AreEqual(149, potion.count);
            Assert.AreEqual(new[] { "consume 1", "save" }, rig.Data.Calls.ToArray(), "offline the use is saved");
            Assert.IsTrue(Mathf.Abs(s0.cooldownEnd - (Time.time + 4.5f)) < 0.01f);
            hud.Members.RefreshItemSlots();
            Assert.IsFalse(s0.button.enabled, "cooling down");
            Assert.AreEqual("4", s0.cooldownText.text);
            Assert.IsTrue(s0.cooldownText.enabled);
            Assert.IsTrue(Mathf.Abs(hud.slotRefreshDue - (s0.cooldownEnd - 4)) < 1e-3f, "the next refresh when the second changes");

            s0.cooldownEnd = Time.time;
            potion.count = 0;
            hud.Members.RefreshItemSlots();
            Assert.IsFalse(s0.button.enabled, "run out: disabled at the next refresh");
            Assert.AreEqual("0", s0.countText.text);
            Assert.IsFalse(s0.cooldownText.enabled);
            Assert.IsFalse(hud.UseSlotItem(0), "none left");

            InvItemData other = Item(4006, 3, 1);
            Assert.IsFalse(hud.Members.ApplyItem(other, 0), "only battle consumables");
            Drop(s0);
            Drop(s1);
        }
    }

    [Test]
    public IEnumerator OnlineAUsedSlotWaitsForTheServerEvenAfterItsCooldown()
    {
        bool online = GameAssets.OnlineMode;
        GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001).record.statTemplate.MaxHp = 50;
            HUDItemSlot s0 = Slot(hud, 0);
            rig.Data.ItemsById[4005] = Item(4005, 2, 5);
            rig.Data.Equipped.Add(4005);
            rig.Data.usable = new Potion();
            rig.Data.itemCooldown = 0;
            foreach (object step in rig.SetUp())
                yield return step;
            GameAssets.OnlineMode = true;
            mediator.holdAfterFailure = true;
            mediator.requestQueue.Clear();
            hud.SetState(2);
            hud.selectedUnit.character.Hp = 100;
            Assert.IsTrue(hud.UseSlotItem(0));
            Assert.IsTrue(s0.awaitingConfirmation);
            QueryTextCommand use = (QueryTextCommand)mediator.requestQueue[0];
            Assert.AreEqual(4005, use.count, "the item's id");
            Assert.AreEqual(0, rig.Data.Count("save"), "online the server keeps it");
            hud.Members.RefreshItemSlots();
            Assert.IsFalse(s0.button.enabled, "no cooldown, but unconfirmed");
            hud.Results.OnItemUseReply(true, 4005);
            hud.Members.RefreshItemSlots();
            Assert.IsTrue(s0.button.enabled, "confirmed");
            mediator.requestQueue.Clear();
            Drop(s0);
        }
        GameAssets.OnlineMode = online;
        VornaEngine.Object.DestroyImmediate(mediator.gameObject);
    }

    // Over the real player state: the slots follow the formation's battle items in place, a use
    // waits its definition's cooldown, and consumption kind 1 keeps the item.
    [Test]
    public IEnumerator TheFormationsBattleItemsFillTheSlotsAndTheirDefinitionsRuleTheUse()
    {
        using (PlayerRig player = new PlayerRig())
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameDataManager manager = player.Start();
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001).record.statTemplate.MaxHp = 50;
            HUDItemSlot s0 = Slot(hud, 0), s1 = Slot(hud, 1);
            foreach (object step in rig.SetUp())
                yield return step;
            ItemDataTable potion = player.Potion;
            potion.effects = new[] { new ItemEffectEntry { value1 = 10 } };
            potion.cooldown = 6.5f;
            potion.consumptionKind = ItemDataTable.NotConsumedKind;
            manager.AddItems(potion, 4, 0, true);
            manager.markedIds = new List<int> { 0, potion.id, 4003 };
            int saves = 0;
            PlayerSaveFile.BeforeReplace = () => ++saves;
            GameHUD.data = new BattleHudData(manager);
            hud.Members.FillItemSlots();
            Assert.AreEqual(0, s0.itemId);
            Assert.AreEqual(potion.id, s1.itemId, "the second battle item in the second slot");

            hud.SetState(2);
            CharacterBase c = hud.selectedUnit.character;
            c.Hp = 100;
            Assert.IsTrue(hud.UseSlotItem(1));
            Assert.AreEqual(1100, c.Hp, "ten points healed");
            Assert.AreEqual(4, manager.CountItems(potion.id), "consumption kind 1 keeps it");
            Assert.AreEqual(0, saves);
            Assert.IsTrue(Mathf.Abs(s1.cooldownEnd - (Time.time + 6.5f)) < 0.01f, "the definition's cooldown");
            hud.Members.RefreshItemSlots();
            Assert.IsFalse(s1.button.enabled, "cooling down");
            Assert.AreEqual("6", s1.cooldownText.text);

            s1.cooldownEnd = Time.time;
            potion.consumptionKind = 0;
            Assert.IsTrue(hud.UseSlotItem(1));
            Assert.AreEqual(3, manager.CountItems(potion.id), "any other kind uses one up");
            Assert.AreEqual(1, saves, "and saves offline");
            Drop(s0);
            Drop(s1);
        }
    }
}

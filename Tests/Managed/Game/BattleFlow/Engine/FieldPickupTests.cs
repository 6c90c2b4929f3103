using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class FieldPickupTests
{
    static FieldPickup Pickup(InvItemData template, int count)
    {
        FieldPickup p = new GameObject("Pickup").AddComponent<FieldPickup>();
        p.itemTemplate = template;
        p.count = count;
        p.counterKind = 2;
        p.counterAmount = 30;
        return p;
    }

    static Collider Walker(string name, bool player)
    {
        TestCharacter c = Battlers.Character(name, 100, 0);
        if (player)
            c.gameObject.tag = UnitTexts.PlayerTag;
        return c.gameObject.AddComponent<BoxCollider>();
    }

    static string Granted(TestPickupRewards rewards)
    {
        return string.Join("; ", rewards.Log.ToArray());
    }

    [Test]
    public IEnumerator OnlyThePlayersUnitCollectsAndOnlyOnce()
    {
        using (Records.Scope())
        {
            TestPickupRewards rewards = new TestPickupRewards();
            FieldPickup.GameData = rewards;
            FieldPickup p = Pickup(InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 0), 3);
            p.item = InvItemData.CreateCopy(Records.ItemDefinition(4005, 2, 0), 1, 0);
            Collider monster = Walker("Monster", false), hero = Walker("Hero", true);
            p.OnTriggerEnter(monster);
            p.OnTriggerEnter(null);
            Assert.AreEqual("", Granted(rewards), "a monster grants nothing");
            Assert.IsFalse(p.Collected);
            p.OnTriggerEnter(hero);
            Assert.AreEqual("item 4005; items 4001 x3 0; counter 2 +30", Granted(rewards), "kind 1: count items");
            Assert.IsTrue(p.Collected);
            p.OnTriggerEnter(hero);
            Assert.AreEqual(3, rewards.Log.Count, "a second contact grants nothing");
            for (int i = 0; i < 600 && p != null; i++)
                yield return null;
            Assert.IsTrue(p == null, "the pickup goes");
            FieldPickup.GameData = null;
            Unit.AllUnits.Clear();
            CombatantRegistry.Combatants.Clear();
            VornaEngine.Object.DestroyImmediate(monster.gameObject);
            VornaEngine.Object.DestroyImmediate(hero.gameObject);
        }
    }

    [Test]
    public void CountsAndTemplatesDecideWhatIsGranted()
    {
        using (Records.Scope())
        {
            TestPickupRewards rewards = new TestPickupRewards();
            FieldPickup.GameData = rewards;
            Collider hero = Walker("Hero", true);
            // (template kind or -1 for none, count, what is granted)
            object[][] cases =
            {
                new object[] { 1, 0, "counter 2 +30" },
                new object[] { 2, 4, "items 4001 x1 4; counter 2 +30" },
                new object[] { -1, 2, "counter 2 +30" },
                new object[] { 0, 2, "counter 2 +30" },
            };
            foreach (object[] c in cases)
            {
                int kind = (int)c[0];
                InvItemData template = kind < 0 ? null : InvItemData.CreateCopy(Records.ItemDefinition(4001, System.Math.Max(kind, 1), 1), 1, 0);
                if (kind == 0)
                    template.record = null;
                FieldPickup p = Pickup(template, (int)c[1]);
                rewards.Log.Clear();
                using (LogCapture errors = new LogCapture(LogType.Error))
                {
                    p.OnTriggerEnter(hero);
                    bool missing = (int)c[1] > 0 && kind <= 0;
                    Assert.AreEqual(missing ? 1 : 0, errors.Messages.Count, "one line for a missing template");
                }
                Assert.AreEqual((string)c[2], Granted(rewards), "kind " + kind + " count " + c[1]);
                VornaEngine.Object.DestroyImmediate(p.gameObject);
            }
            FieldPickup.GameData = null;
            Unit.AllUnits.Clear();
            CombatantRegistry.Combatants.Clear();
            VornaEngine.Object.DestroyImmediate(hero.gameObject);
        }
    }

    [Test]
    public void ThePlayerStateReceivesThePickup()
    {
        using (PlayerRig player = new PlayerRig())
        {
            FieldPickup.GameData = null;
            GameDataManager m = player.Start();
            m.NewGame();
            int items = m.items.Count, currency = m.currency1;
            Collider hero = Walker("Hero", true);
            FieldPickup p = Pickup(InvItemData.CreateCopy(player.Armor, 1, 0), 3);
            p.counterKind = 1;
            p.OnTriggerEnter(hero);
            Assert.AreEqual(items + 3, m.items.Count, "a kind-1 template with count 3 adds 3 items");
            Assert.AreEqual(currency + 30, m.currency1);
            Unit.AllUnits.Clear();
            CombatantRegistry.Combatants.Clear();
            VornaEngine.Object.DestroyImmediate(p.gameObject);
            VornaEngine.Object.DestroyImmediate(hero.gameObject);
        }
    }
}

using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class SmallRecordsTests
{
    [Test]
    public void ACharacterRewardGrantsTheAuthoredLevelAndWeapon()
    {
        using (Records.Scope())
        {
            DataTable r = Records.Character(1003);
            r.baseLevel = 9;
            GameObject go = new GameObject("Reward");
            CharacterRewardDef reward = go.AddComponent<CharacterRewardDef>();
            reward.record = r;
            reward.level = 4;
            reward.rank = 2;
            Assert.AreEqual(2, reward.GetRewardKind());
            ItemCharSupporterInfo info = reward.CreateInfo();
            CharAttrib c = info.character;
            Assert.IsTrue(c.record == r);
            Assert.AreEqual(4, c.level);
            Assert.AreEqual(2, c.rank);
            Assert.AreEqual(0, c.exp);
            Assert.IsTrue(c.HasNoEquipment() && c.equipment.Length == 5);
            RewardItem weapon = go.AddComponent<RewardItem>();
            weapon.item = Records.Item(1, 4);
            reward.weaponReward = weapon;
            c = reward.CreateInfo().character;
            Assert.IsTrue(c.equipment[0] == weapon.item, "no slot or level test");
            Assert.AreEqual(0, new GameObject("Plain").AddComponent<EffectBase>().GetRewardKind());
            VornaEngine.Object.DestroyImmediate(go);
        }
    }

    [Test]
    public void ATrackerTellsItsSpawnerOnceAndGoesLater()
    {
        using (Records.Scope())
        {
            GameObject spawnerObject = new GameObject("Spawner");
            CountingSpawner spawner = spawnerObject.AddComponent<CountingSpawner>();
            GameObject spawned = new GameObject("Spawned");
            SpawnedObjectTracker tracker = spawned.AddComponent<SpawnedObjectTracker>();
            tracker.Attach(spawner);
            Assert.AreEqual(1, spawner.Live);
            tracker.Detach();
            tracker.Detach();
            Assert.AreEqual(0, spawner.Live);
            Assert.AreEqual(2, spawner.Calls);
            Assert.IsTrue(tracker.spawner == null);
            SpawnedObjectTracker never = new GameObject("Never attached").AddComponent<SpawnedObjectTracker>();
            never.Detach();
            Assert.AreEqual(2, spawner.Calls);
            Assert.IsTrue(never != null);
            VornaEngine.Object.DestroyImmediate(never.gameObject);
            VornaEngine.Object.DestroyImmediate(spawned);
            VornaEngine.Object.DestroyImmediate(spawnerObject);
        }
    }

    [Test]
    public void DestroyingATrackedObjectCountsItOut()
    {
        using (Records.Scope())
        {
            CountingSpawner spawner = new GameObject("Spawner").AddComponent<CountingSpawner>();
            GameObject spawned = new GameObject("Spawned");
            spawned.AddComponent<SpawnedObjectTracker>().Attach(spawner);
            VornaEngine.Object.DestroyImmediate(spawned);
            Assert.AreEqual(0, spawner.Live);
            Assert.AreEqual(2, spawner.Calls);
            VornaEngine.Object.DestroyImmediate(spawner.gameObject);
        }
    }

    [Test]
    public void APanelIsPendingUntilItFinishes()
    {
        using (Records.Scope())
        {
            PendingPanelState state = new PendingPanelState();
            Assert.IsFalse(state.IsPending());
            Panel panel = new Panel();
            state.panel = panel;
            Assert.IsTrue(state.IsPending());
            panel.isClosed = true;
            Assert.IsFalse(state.IsPending());
            panel.isClosed = false;
            int finished = 0;
            state.onFinished = () => finished++;
            state.Finish();
            Assert.IsFalse(state.IsPending());
            Assert.AreEqual(1, finished);
            state.onFinished = null;
            state.Finish();
        }
    }

    [Test]
    public IEnumerator TheRegistryKeepsDistinctObjectsAndSleepsWhenSmall()
    {
        using (Records.Scope())
        {
            Assert.IsTrue(ObjectRegistry.GetInstance() == null);
            ObjectRegistry registry = ObjectRegistry.GetOrCreate();
            Assert.IsTrue(registry != null && ObjectRegistry.GetOrCreate() == registry && ObjectRegistry.GetInstance() == registry);
            Assert.AreEqual(6, registry.objects.Count);
            Assert.IsTrue(registry.objects[0] == null && registry.objects[5] == null);
            GameObject thing = new GameObject("Thing");
            registry.Add(thing);
            registry.Add(thing);
            registry.Add(null);
            Assert.AreEqual(7, registry.objects.Count);
            Assert.IsTrue(registry.Remove(thing));
            Assert.IsFalse(registry.Remove(thing));
            Assert.IsFalse(registry.Remove(null));
            yield return null;
            Assert.IsTrue(registry.enabled, "more than three entries");
            registry.objects.RemoveRange(0, 3);
            yield return null;
            yield return null;
            Assert.IsFalse(registry.enabled);
            registry.Add(thing);
            Assert.IsTrue(registry.enabled);
            VornaEngine.Object.DestroyImmediate(registry.gameObject);
            Assert.IsTrue(ObjectRegistry.GetInstance() == null);
            VornaEngine.Object.DestroyImmediate(thing);
        }
    }
}

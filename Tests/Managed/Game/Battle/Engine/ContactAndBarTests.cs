using VornaEngine;
using VornaTest;

[TestFixture]
public class ContactAndBarTests
{
    const int GroundLayer = 12;

    static ContactSurface Surface(string name, GameObject prefab)
    {
        GameObject go = new GameObject(name);
        go.layer = GroundLayer;
        ContactSurface s = go.AddComponent<ContactSurface>();
        s.effectPrefab = prefab;
        return s;
    }

    static GameObject Dust(string name)
    {
        GameObject prefab = new GameObject(name);
        prefab.AddComponent("EllipsoidParticleEmitter");
        return prefab;
    }

    [Test]
    public void TheFirstContactHoldsThirtyUpdatesAndLaterOnesTopUpToSix()
    {
        GameObject dust = Dust("Dust"), splash = Dust("Splash");
        ContactSurface ground = Surface("Ground", dust), other = Surface("Other", dust), water = Surface("Water", splash);
        SurfaceContactEffect e = new GameObject("Walker").AddComponent<SurfaceContactEffect>();
        e.Layers = 1 << GroundLayer;
        e.Touch(ground.gameObject);
        Assert.AreEqual(30, e.Hold);
        Assert.IsNotNull(e.Instance);
        Assert.IsTrue(e.Instance.emit && e.enabled);
        Assert.IsTrue(e.Effect.parent == e.transform);
        for (int i = 0; i < 27; i++)
            e.Update();
        e.Touch(ground.gameObject);
        Assert.AreEqual(6, e.Hold, "topped up to 6");
        e.Touch(water.gameObject);
        Assert.IsTrue(e.ShownPrefab == dust, "a new kind waits while the effect is held");
        e.Touch(other.gameObject);
        Assert.AreEqual(6, e.Hold, "another surface of the same kind waits while 4 or more are held");
        for (int i = 0; i < 3; i++)
            e.Update();
        e.Touch(other.gameObject);
        Assert.IsTrue(e.Source == other);
        Assert.AreEqual(6, e.Hold);
        for (int i = 0; i < 6; i++)
            e.Update();
        Assert.IsFalse(e.enabled, "run out");
        Assert.IsFalse(e.Instance.emit);
        ParticleEmitter old = e.Instance;
        e.Touch(water.gameObject);
        Assert.IsTrue(e.ShownPrefab == splash && e.Instance != old && e.Hold == 30);
        Assert.IsFalse(old.emit, "the old effect stopped");
        GameObject stranger = new GameObject("Stranger");
        stranger.AddComponent<ContactSurface>().effectPrefab = dust;
        e.Touch(stranger);
        Assert.IsTrue(e.ShownPrefab == splash, "a layer outside the mask is ignored");
        e.SetActive(false);
        Assert.IsFalse(e.Instance.emit || e.enabled || e.IsActive());
        foreach (GameObject go in new[] { dust, splash, ground.gameObject, other.gameObject, water.gameObject, stranger, old.gameObject, e.gameObject })
            VornaEngine.Object.DestroyImmediate(go);
    }

    [Test]
    public void TheBarShrinksToEmptyXAtZeroHitPoints()
    {
        WorldHealthBar bar = new GameObject("Bar").AddComponent<WorldHealthBar>();
        bar.transform.localPosition = new Vector3(2, 3, 4);
        bar.transform.localScale = new Vector3(4, 1, 1);
        bar.EmptyX = -1;
        bar.Start();
        bar.Update();
        Assert.IsFalse(bar.enabled, "no character");
        bar.Apply(WorldHealthBar.Ratio(0, 50));
        Assert.AreEqual(new Vector3(-1, 3, 4), bar.transform.localPosition);
        Assert.AreEqual(new Vector3(0, 1, 1), bar.transform.localScale);
        bar.Apply(WorldHealthBar.Ratio(25, 50));
        Assert.AreEqual(new Vector3(0.5f, 3, 4), bar.transform.localPosition);
        Assert.AreEqual(new Vector3(2, 1, 1), bar.transform.localScale);
        Assert.AreEqual(1f, WorldHealthBar.Ratio(70, 50));
        VornaEngine.Object.DestroyImmediate(bar.gameObject);
    }

    [Test]
    public void RetiringTwiceRemovesTheMemberOnce()
    {
        CountingGroup group = new CountingGroup();
        CountingGroup area = new CountingGroup();
        SpawnMember m = new GameObject("Member").AddComponent<SpawnMember>();
        m.Bind(group, 3);
        m.SetArea(area);
        Assert.AreEqual(3, group.Weight);
        Assert.AreEqual(1, area.Active);
        Assert.AreEqual(3, m.GetWeight());
        m.Retire();
        m.Retire();
        Assert.AreEqual(1, group.Gone, "removed once");
        Assert.AreEqual(0, area.Active);
        Assert.AreEqual(1, area.Refreshes);
        VornaEngine.Object.DestroyImmediate(m.gameObject);
    }
}

using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class ParticleSystemTests
{
    static ParticleSystem NewSystem(string name)
    {
        GameObject go = new GameObject(name);
        return go.AddComponent<ParticleSystem>();
    }

    static ParticleSystem.Particle[] Records(int count, float lifetime)
    {
        ParticleSystem.Particle[] records = new ParticleSystem.Particle[count];
        for (int i = 0; i < count; ++i)
        {
            records[i].position = new Vector3(i, 0, 0);
            records[i].size = 1;
            records[i].lifetime = lifetime;
            records[i].startLifetime = 5;
        }
        return records;
    }

    [Test]
    public void GetParticlesCopiesAsManyAsFitAndLeavesTheRest()
    {
        ParticleSystem system = NewSystem("Particles");
        system.Pause(false);
        system.SetParticles(Records(25, 5), -1);
        Assert.AreEqual(25, system.particleCount);
        ParticleSystem.Particle[] small = new ParticleSystem.Particle[10];
        Assert.AreEqual(10, system.GetParticles(small));
        Assert.AreEqual(9f, small[9].position.x);
        ParticleSystem.Particle[] large = new ParticleSystem.Particle[40];
        large[30].size = 7;
        Assert.AreEqual(25, system.GetParticles(large));
        Assert.AreEqual(24f, large[24].position.x);
        Assert.AreEqual(7f, large[30].size);
        Assert.AreEqual(0, system.GetParticles(new ParticleSystem.Particle[0]));
        VornaEngine.Object.DestroyImmediate(system.gameObject);
    }

    [Test]
    public void SetParticlesDropsNegativeLifetimesAndClampsTheSize()
    {
        ParticleSystem system = NewSystem("Particles");
        system.Pause(false);
        ParticleSystem.Particle[] records = Records(4, 5);
        records[1].lifetime = -0.5f;
        records[2].lifetime = 0;
        system.SetParticles(records, 100);
        Assert.AreEqual(3, system.particleCount);
        system.SetParticles(null, 3);
        Assert.AreEqual(0, system.particleCount);
        VornaEngine.Object.DestroyImmediate(system.gameObject);
    }

    [Test]
    public void StartColourComponentsAreClampedToBytes()
    {
        ParticleSystem system = NewSystem("Particles");
        system.startColor = new Color(1.2f, -0.1f, 0.5f, 1);
        Color c = system.startColor;
        Assert.AreEqual(1f, c.r);
        Assert.AreEqual(0f, c.g);
        Assert.AreEqual(128f / 255f, c.b);
        VornaEngine.Object.DestroyImmediate(system.gameObject);
    }

    [Test]
    public void SimulatePastTheDelayLeavesTheSystemPaused()
    {
        ParticleSystem system = NewSystem("Particles");
        system.Stop(false);
        system.Clear(false);
        system.startDelay = 0.5f;
        system.Simulate(2);
        Assert.IsFalse(system.isPlaying);
        VornaEngine.Object.DestroyImmediate(system.gameObject);
    }

    [Test]
    public void PlayWalksOnlyThroughChildrenWithSystems()
    {
        ParticleSystem root = NewSystem("Root");
        GameObject plain = new GameObject("Plain");
        plain.transform.parent = root.transform;
        ParticleSystem hidden = NewSystem("Hidden");
        hidden.transform.parent = plain.transform;
        ParticleSystem child = NewSystem("Child");
        child.transform.parent = root.transform;
        foreach (ParticleSystem s in new[] { root, hidden, child })
            s.Pause(false);
        root.Play();
        Assert.IsTrue(root.isPlaying);
        Assert.IsTrue(child.isPlaying);
        Assert.IsFalse(hidden.isPlaying);
        VornaEngine.Object.DestroyImmediate(root.gameObject);
    }

    [Test]
    public void ParticleAnglesAreDegreesOverRadians()
    {
        ParticleSystem system = NewSystem("Particles");
        system.Pause(false);
        ParticleSystem.Particle[] records = Records(1, 5);
        records[0].rotation = 90;
        records[0].angularVelocity = 180;
        system.SetParticles(records, 1);
        ParticleSystem.Particle[] back = new ParticleSystem.Particle[1];
        system.GetParticles(back);
        Assert.IsTrue(Math.Abs(back[0].rotation - 90f) < 1e-4f, "rotation " + back[0].rotation);
        Assert.IsTrue(Math.Abs(back[0].angularVelocity - 180f) < 1e-4f, "angular " + back[0].angularVelocity);
        VornaEngine.Object.DestroyImmediate(system.gameObject);
    }

    [Test]
    public void SettingsAndRendererFieldsAreStoredUnchanged()
    {
        ParticleSystem system = NewSystem("Particles");
        system.emissionRate = -3;
        system.startSize = 2.5f;
        system.startLifetime = 4;
        system.playbackSpeed = 0.5f;
        system.loop = false;
        Assert.AreEqual(-3f, system.emissionRate);
        Assert.AreEqual(2.5f, system.startSize);
        Assert.AreEqual(4f, system.startLifetime);
        Assert.AreEqual(0.5f, system.playbackSpeed);
        Assert.IsFalse(system.loop);
        ParticleSystemRenderer renderer = system.GetComponent<ParticleSystemRenderer>();
        Assert.IsTrue(renderer != null);
        renderer.renderMode = ParticleSystemRenderMode.Stretch;
        renderer.maxParticleSize = -1;
        renderer.mesh = null;
        Assert.AreEqual(ParticleSystemRenderMode.Stretch, renderer.renderMode);
        Assert.AreEqual(-1f, renderer.maxParticleSize);
        Assert.IsTrue(renderer.mesh == null);
        system.Emit(5);
        Assert.IsTrue(system.IsAlive());
        GameObject go = system.gameObject;
        VornaEngine.Object.DestroyImmediate(go);
        Assert.Throws<NullReferenceException>(() => { float unused = system.startSize; });
    }
}

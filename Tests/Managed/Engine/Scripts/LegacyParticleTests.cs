using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class LegacyParticleTests
{
    static Particle[] Records(int count, float energy)
    {
        Particle[] records = new Particle[count];
        for (int i = 0; i < count; ++i)
        {
            records[i].position = new Vector3(i, 0, 0);
            records[i].size = 1;
            records[i].energy = energy;
            records[i].startEnergy = 1;
            records[i].color = Color.white;
        }
        return records;
    }

    [Test]
    public void EmitterSettersClampAndParticlesRoundTripInDegrees()
    {
        GameObject go = new GameObject("Legacy");
        ParticleEmitter emitter = (ParticleEmitter)go.AddComponent("EllipsoidParticleEmitter");
        emitter.maxEnergy = -3;
        Assert.AreEqual(0f, emitter.maxEnergy);
        emitter.emitterVelocityScale = -3;
        Assert.AreEqual(-3f, emitter.emitterVelocityScale);
        emitter.angularVelocity = 45;
        Assert.AreEqual(45f, emitter.angularVelocity);
        emitter.worldVelocity = new Vector3(1, 2, 3);
        Assert.AreEqual(2f, emitter.worldVelocity.y);

        Particle[] records = Records(3, 2);
        records[0].rotation = 90;
        records[1].energy = 0;
        emitter.particles = records;
        Assert.AreEqual(2, emitter.particleCount);
        Particle[] back = emitter.particles;
        Assert.AreEqual(2, back.Length);
        Assert.IsTrue(Math.Abs(back[0].rotation - 90f) < 1e-4f, "rotation " + back[0].rotation);
        Assert.AreEqual(2f, back[0].startEnergy);
        Assert.AreEqual(2f, back[1].position.x);

        emitter.Emit(-1);
        Assert.AreEqual(2, emitter.particleCount);
        emitter.Emit(Vector3.zero, Vector3.one, 2, 3, new Color(2, 0, 0, 1), 30, 60);
        Particle last = emitter.particles[2];
        Assert.AreEqual(1f, last.color.r);
        Assert.IsTrue(Math.Abs(last.rotation - 30f) < 1e-4f, "emitted rotation " + last.rotation);
        emitter.ClearParticles();
        Assert.AreEqual(0, emitter.particleCount);
        emitter.emit = false;
        Assert.IsTrue(!emitter.emit);
        VornaEngine.Object.DestroyImmediate(go);
        Assert.Throws<NullReferenceException>(() => { float unused = emitter.minSize; });
    }

    [Test]
    public void AnimatorColoursNeedExactlyFive()
    {
        GameObject go = new GameObject("Legacy");
        ParticleAnimator animator = (ParticleAnimator)go.AddComponent("ParticleAnimator");
        Color[] colors = animator.colorAnimation;
        Assert.AreEqual(5, colors.Length);
        Assert.IsTrue(Math.Abs(colors[2].a - 1f) < 1e-6f, "alpha " + colors[2].a);
        VornaException wrong = Assert.Throws<VornaException>(() => { animator.colorAnimation = new Color[4]; });
        Assert.AreEqual(" Array needs to contain exactly 5 Colors for colorAnimation.", wrong.Message);
        NullReferenceException none = Assert.Throws<NullReferenceException>(() => { animator.colorAnimation = null; });
        Assert.AreEqual("(null)", none.Message);
        animator.colorAnimation = new Color[] { Color.red, Color.red, Color.red, Color.red, Color.black };
        Assert.AreEqual(0f, animator.colorAnimation[4].r);
        animator.autodestruct = true;
        Assert.IsTrue(animator.autodestruct);
        animator.damping = 0.25f;
        Assert.AreEqual(0.25f, animator.damping);
        VornaEngine.Object.DestroyImmediate(go);
    }

    [Test]
    public void RendererTilesClampAndUVTilesCopy()
    {
        GameObject go = new GameObject("Legacy");
        ParticleRenderer renderer = (ParticleRenderer)go.AddComponent("ParticleRenderer");
        Assert.AreEqual(0, renderer.uvTiles.Length);
        renderer.uvAnimationXTile = 0;
        Assert.AreEqual(1, renderer.uvAnimationXTile);
        renderer.uvAnimationXTile = 2;
        renderer.uvAnimationYTile = 2;
        Assert.AreEqual(4, renderer.uvTiles.Length);
        Assert.AreEqual(0.5f, renderer.uvTiles[0].y);
        renderer.uvAnimationCycles = -1;
        Assert.AreEqual(0f, renderer.uvAnimationCycles);
        renderer.uvTiles = new Rect[0];
        Assert.AreEqual(0, renderer.uvTiles.Length);
        NullReferenceException none = Assert.Throws<NullReferenceException>(() => { renderer.uvTiles = null; });
        Assert.AreEqual("(null)", none.Message);
        renderer.particleRenderMode = 9;
        Assert.AreEqual(9, renderer.particleRenderMode);
        VornaEngine.Object.DestroyImmediate(go);
    }
}

using System;
using VornaEngine;
using VornaTest;

// The level's probe sets, built by the data tool: one inner cell over the probes at the origin and
// two units along each axis (coefficient sets 1 to 4), one set without cells and one whose cell
// names probe 99 of 4.
public class ProbeSets : MonoBehaviour
{
    public LightProbes baked;
    public LightProbes empty;
    public LightProbes damaged;

    public static ProbeSets Find()
    {
        return GameObject.Find("Probe Sets").GetComponent<ProbeSets>();
    }
}

[TestFixture]
public class LightProbeTests
{
    static float[] Interpolated(LightProbes probes, Vector3 position, Renderer renderer)
    {
        float[] result = new float[27];
        for (int i = 0; i < result.Length; i++)
            result[i] = -7;
        probes.GetInterpolatedLightProbe(position, renderer, result);
        return result;
    }

    static void AllEqual(float expected, float[] values, string what)
    {
        foreach (float value in values)
            Assert.IsTrue(Math.Abs(expected - value) < 1e-5f, what + ": " + value + " for " + expected);
    }

    [Test]
    public void TheLevelsSetBlendsItsCellsCorners()
    {
        ProbeSets sets = ProbeSets.Find();
        LightProbes probes = LightmapSettings.lightProbes;
        Assert.AreEqual(sets.baked, probes);
        Assert.AreEqual(4, probes.count);
        Assert.AreEqual(1, probes.cellCount);
        Assert.AreEqual(new Vector3(0, 2, 0), probes.positions[2]);
        float[] coefficients = probes.coefficients;
        Assert.AreEqual(108, coefficients.Length);
        Assert.AreEqual(3.0f, coefficients[2 * 27 + 26]);

        Renderer renderer = GameObject.Find("Renderer Probe").renderer;
        AllEqual(2.5f, Interpolated(probes, new Vector3(0.5f, 0.5f, 0.5f), renderer), "centroid");
        // On the cell's face opposite the origin: weights 0.75 and 0.25 of the sets 2 and 3.
        AllEqual(2.25f, Interpolated(probes, new Vector3(1.5f, 0.5f, 0), null), "face");
        AllEqual(1.0f, Interpolated(probes, Vector3.zero, null), "corner");
    }

    [Test]
    public void CoefficientArraysMustFitTheSet()
    {
        LightProbes probes = ProbeSets.Find().baked;
        ArgumentException shortInput = Assert.Throws<ArgumentException>(() => probes.coefficients = new float[27 * 4 - 1]);
        Assert.AreEqual("Coefficients array must have probeCount*9*3 elements", shortInput.Message);
        ArgumentException shortOutput = Assert.Throws<ArgumentException>(() => probes.GetInterpolatedLightProbe(Vector3.zero, null, new float[26]));
        Assert.AreEqual("Coefficients array must have 9*3 elements", shortOutput.Message);
        Assert.Throws<ArgumentException>(() => probes.GetInterpolatedLightProbe(Vector3.zero, null, null));
        Assert.AreEqual(1.0f, probes.coefficients[0]);

        float[] saved = probes.coefficients;
        float[] doubled = new float[saved.Length];
        for (int i = 0; i < saved.Length; i++)
            doubled[i] = saved[i] * 2;
        probes.coefficients = doubled;
        AllEqual(5.0f, Interpolated(probes, new Vector3(0.5f, 0.5f, 0.5f), null), "doubled");
        probes.coefficients = saved;
        AllEqual(2.5f, Interpolated(probes, new Vector3(0.5f, 0.5f, 0.5f), null), "restored");
    }

    [Test]
    public void SetsWithoutUsableCellsGiveZeros()
    {
        ProbeSets sets = ProbeSets.Find();
        Assert.AreEqual(0, sets.empty.cellCount);
        AllEqual(0, Interpolated(sets.empty, new Vector3(1, 1, 1), null), "no cells");
        Assert.AreEqual(4, sets.damaged.count);
        Assert.AreEqual(0, sets.damaged.cellCount);
        AllEqual(0, Interpolated(sets.damaged, new Vector3(0.5f, 0.5f, 0.5f), null), "damaged");
    }

    [Test]
    public void TheSettingsReferenceIsSetAndCleared()
    {
        ProbeSets sets = ProbeSets.Find();
        try
        {
            LightmapSettings.lightProbes = sets.empty;
            Assert.AreEqual(sets.empty, LightmapSettings.lightProbes);
            LightmapSettings.lightProbes = null;
            Assert.IsNull(LightmapSettings.lightProbes);
        }
        finally
        {
            LightmapSettings.lightProbes = sets.baked;
        }
        Assert.AreEqual(sets.baked, LightmapSettings.lightProbes);
    }

    [Test]
    public void AProbeGroupKeepsNoPositions()
    {
        LightProbeGroup group = GameObject.Find("Probe Sets").GetComponent<LightProbeGroup>();
        Assert.IsNotNull(group);
        group.probePositions = new Vector3[10];
        Assert.AreEqual(0, group.probePositions.Length);
    }
}

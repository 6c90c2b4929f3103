using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class PlayerPrefsTests
{
    [Test]
    public void TheStoreKeepsKindsAndGivesDefaultsForOthers()
    {
        PlayerPrefs.DeleteKey("kind");
        PlayerPrefs.DeleteKey("missing");
        PlayerPrefs.SetInt("kind", 5);
        Assert.AreEqual(5, PlayerPrefs.GetInt("kind"));
        Assert.AreEqual(1.5f, PlayerPrefs.GetFloat("kind", 1.5f));
        Assert.AreEqual("d", PlayerPrefs.GetString("kind", "d"));
        Assert.AreEqual(0.0f, PlayerPrefs.GetFloat("kind"));
        PlayerPrefs.SetFloat("kind", 2.5f);
        Assert.AreEqual(2.5f, PlayerPrefs.GetFloat("kind"));
        Assert.AreEqual(7, PlayerPrefs.GetInt("kind", 7));
        Assert.AreEqual("", PlayerPrefs.GetString("kind"));
        PlayerPrefs.SetString("", "empty key");
        Assert.AreEqual("empty key", PlayerPrefs.GetString(""));
        PlayerPrefs.DeleteKey("");
        Assert.AreEqual(0, PlayerPrefs.GetInt("missing"));
        Assert.AreEqual("", PlayerPrefs.GetString("missing"));
        Assert.AreEqual(0.0f, PlayerPrefs.GetFloat("missing"));
        Assert.IsFalse(PlayerPrefs.HasKey("missing"));
        PlayerPrefs.DeleteKey("kind");
    }

    // VORNA_PREFS_RUN=write saves and ends; =read expects what the writing run saved; unset, both.
    [Test]
    public void ASavedValueIsReadByTheNextRun()
    {
        string run = Environment.GetEnvironmentVariable("VORNA_PREFS_RUN");
        if (run != "read")
        {
            PlayerPrefs.SetInt("k", 5);
            PlayerPrefs.Save();
        }
        if (run != "write")
            Assert.AreEqual(5, PlayerPrefs.GetInt("k"));
    }

    [Test]
    public void TheExceptionCarriesItsMessage()
    {
        Exception e = new PlayerPrefsException("refused");
        Assert.AreEqual("refused", e.Message);
    }
}

[TestFixture]
public class RandomTests
{
    [Test]
    public void SeedFortyTwoStartsWithTheFixedValue()
    {
        VornaEngine.Random.seed = 42;
        float first = VornaEngine.Random.value;
        Assert.IsTrue(Math.Abs(first - 0.000857710955) < 1e-12, "first value " + first.ToString("R"));
    }

    [Test]
    public void EqualBoundsGiveTheBoundInBothForms()
    {
        Assert.AreEqual(5, VornaEngine.Random.Range(5, 5));
        Assert.AreEqual(5.0f, VornaEngine.Random.Range(5.0f, 5.0f));
        Assert.AreEqual(5, VornaEngine.Random.RangeAlias(5, 5));
    }

    [Test]
    public void IntegerRangesLeaveOutTheUpperBound()
    {
        VornaEngine.Random.seed = 7;
        int[] seen = new int[11];
        for (int i = 0; i < 100000; i++)
            seen[VornaEngine.Random.Range(0, 10)]++;
        Assert.AreEqual(0, seen[10]);
        for (int v = 0; v < 10; v++)
            Assert.IsTrue(seen[v] > 0, "never drew " + v);

        bool two = false, one = false;
        for (int i = 0; i < 1000; i++)
        {
            int drawn = VornaEngine.Random.Range(2, 0);
            Assert.IsTrue(drawn == 2 || drawn == 1, "Range (2, 0) gave " + drawn);
            two |= drawn == 2;
            one |= drawn == 1;
        }
        Assert.IsTrue(two && one);
    }

    [Test]
    public void FloatRangesStayWithinTheirBounds()
    {
        for (int i = 0; i < 1000; i++)
        {
            float drawn = VornaEngine.Random.Range(-2.0f, 3.0f);
            Assert.IsTrue(drawn >= -2.0f && drawn <= 3.0f, "Range (-2, 3) gave " + drawn);
            Vector2 circle = VornaEngine.Random.insideUnitCircle;
            Assert.IsTrue(circle.sqrMagnitude <= 1.0f + 1e-6f, "insideUnitCircle gave " + circle);
        }
    }
}

[TestFixture]
public class InputTests
{
    [Test]
    public void WithoutTouchesTheArrayIsEmptyAndIndexZeroIsOutOfBounds()
    {
        Touch[] touches = Input.touches;
        Assert.IsNotNull(touches);
        Assert.AreEqual(0, touches.Length);
        VornaException e = Assert.Throws<VornaException>(() => Input.GetTouch(0));
        Assert.AreEqual("Index out of bounds.", e.Message);
    }

    [Test]
    public void AnUnknownKeyNameIsRefused()
    {
        Assert.AreEqual("Input Key named: nokey is unknown", Assert.Throws<VornaException>(() => Input.GetKey("nokey")).Message);
        Assert.AreEqual("Input Key named: nokey is unknown", Assert.Throws<VornaException>(() => Input.GetKeyDown("nokey")).Message);
        Assert.AreEqual("Input Key named: nokey is unknown", Assert.Throws<VornaException>(() => Input.GetKeyUp("nokey")).Message);
        Assert.IsFalse(Input.GetKey("a"));
        Assert.IsFalse(Input.GetKey(KeyCode.A));
        Assert.IsFalse(Input.GetKeyDown(KeyCode.Joystick4Button19));
        Assert.AreEqual("Invalid KeyCode enum.", Assert.Throws<VornaException>(() => Input.GetKeyUp((KeyCode)570)).Message);
    }

    [Test]
    public void TheDeviceServicesAreMadeOnce()
    {
        Assert.IsNotNull(Input.gyro);
        Assert.IsTrue(ReferenceEquals(Input.gyro, Input.gyro));
        Assert.IsTrue(ReferenceEquals(Input.location, Input.location));
        Assert.IsTrue(ReferenceEquals(Input.compass, Input.compass));
    }
}

[TestFixture]
public class SmallServiceTests
{
    [Test]
    public void SettingTheProfilerLogsThatThereIsNoneAndChangesNothing()
    {
        List<string> logged = new List<string>();
        Application.RegisterLogCallback((condition, stackTrace, type) => logged.Add(condition + "|" + (int)type));
        try
        {
            Profiler.enabled = true;
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.AreEqual(new[] { "Profiler is not supported in this build|0" }, logged.ToArray());
        Assert.IsFalse(Profiler.enabled);
        Profiler.BeginSample("sample", null);
        Profiler.BeginSample("sample");
        Profiler.EndSample();
    }

    [Test]
    public void LayerMasksConvertUnchangedAndUnknownLayersAreMinusOne()
    {
        foreach (int bits in new[] { 0, 1, 0x100, -1, int.MinValue })
        {
            LayerMask mask = bits;
            Assert.AreEqual(bits, mask.value);
            int back = mask;
            Assert.AreEqual(bits, back);
        }
        LayerMask set = new LayerMask();
        set.value = 6;
        Assert.AreEqual(6, (int)set);
        Assert.AreEqual(-1, LayerMask.NameToLayer("no such layer"));
        Assert.AreEqual(0, LayerMask.NameToLayer("Default"));
    }

    [Test]
    public void LightProbePositionsReadBackEmpty()
    {
        LightProbeGroup group = new LightProbeGroup();
        group.probePositions = new[] { Vector3.zero, Vector3.one, new Vector3(1, 2, 3) };
        Vector3[] read = group.probePositions;
        Assert.IsNotNull(read);
        Assert.AreEqual(0, read.Length);
    }

    [Test]
    public void YieldInstructionsKeepWhatTheyAreGiven()
    {
        WaitForSeconds wait = new WaitForSeconds(2);
        Assert.AreEqual(2.0f, (float)typeof(WaitForSeconds).GetField("m_Seconds", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance).GetValue(wait));
        Assert.AreEqual("Tools/Thing", new AddComponentMenu("Tools/Thing").componentMenu);
        Assert.AreEqual("Reset", new ContextMenu("Reset").menuItem);
    }

    [Test]
    public void TheCacheAnswersOfThisPlatform()
    {
        Assert.IsFalse(Caching.DeleteFromCache("http://127.0.0.1/a.bundle"));
        Assert.AreEqual(-1, Caching.GetVersionFromCache("http://127.0.0.1/a.bundle"));
    }
}

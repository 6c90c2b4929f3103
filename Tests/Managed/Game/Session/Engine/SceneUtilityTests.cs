using System.Collections;
using VornaEngine;
using VornaTest;

// The countdown, the camera-facing modes, the particle burst, the text-table guard and the
// timed modifier's match.
[TestFixture]
public class SceneUtilityTests
{
    static void Near(Quaternion expected, Quaternion actual, string message)
    {
        Assert.IsTrue(Quaternion.Angle(expected, actual) < 0.01f, message + ": expected " + expected + ", got " + actual);
    }

    static void Near(Vector3 expected, Vector3 actual, string message)
    {
        Assert.IsTrue((expected - actual).magnitude < 0.001f, message + ": expected " + expected + ", got " + actual);
    }

    [Test]
    public void CameraFacingTurnsByItsMode()
    {
        GameObject eye = new GameObject("Facing Eye");
        eye.transform.position = new Vector3(0, 5, -10);
        eye.transform.rotation = Quaternion.Euler(20, 30, 0);
        GameObject sprite = new GameObject("Facing Sprite");
        CameraFacing facing = sprite.AddComponent<CameraFacing>();
        Assert.AreEqual(2, facing.mode, "copies the rotation by default");
        Quaternion start = Quaternion.Euler(0, 45, 10);

        object[][] cases =
        {
            new object[] { 2, false, eye.transform.rotation, "mode 2" },
            new object[] { 2, true, eye.transform.rotation * CameraFacing.kHalfTurn, "mode 2 flipped" },
            new object[] { 4, false, Quaternion.Euler(90, 30, 0), "mode 4" },
            new object[] { 4, true, Quaternion.Euler(90, 210, 0), "mode 4 flipped" },
            new object[] { 5, false, Quaternion.Euler(0, 30, 0), "mode 5" },
            new object[] { 5, true, Quaternion.Euler(0, 210, 0), "mode 5 flipped" },
            new object[] { 3, false, start, "mode 3 keeps" },
            new object[] { 1, true, start, "mode 1 keeps" },
            new object[] { 0, false, Quaternion.LookRotation(new Vector3(0, -5, 10).normalized, eye.transform.up), "mode 0 looks away from the eye" },
            new object[] { 0, true, Quaternion.LookRotation(new Vector3(0, 5, -10).normalized, eye.transform.up), "mode 0 flipped looks at it" },
        };
        foreach (object[] c in cases)
        {
            sprite.transform.rotation = start;
            facing.mode = (int)c[0];
            facing.flip = (bool)c[1];
            facing.Face(eye.transform);
            Near((Quaternion)c[2], sprite.transform.rotation, (string)c[3]);
        }
        facing.mode = 2;
        facing.flip = false;
        facing.Face(eye.transform);
        Assert.AreEqual(eye.transform.rotation, sprite.transform.rotation, "mode 2 copies exactly");
        Object.Destroy(eye);
        Object.Destroy(sprite);
    }

    static ParticleEmitter Emitter(GameObject go)
    {
        ParticleEmitter e = (ParticleEmitter)go.AddComponent("EllipsoidParticleEmitter");
        go.AddComponent("ParticleRenderer");
        e.minEmission = 200;
        e.maxEmission = 200;
        e.minEnergy = 0.3f;
        e.maxEnergy = 0.3f;
        return e;
    }

    [Test]
    public IEnumerator ABurstEmitsForItsDurationAndGoesWithItsLastParticle()
    {
        GameObject go = new GameObject("Burst");
        ParticleEmitter own = Emitter(go);
        GameObject spark = new GameObject("Burst Spark");
        spark.transform.parent = go.transform;
        ParticleEmitter child = Emitter(spark);
        spark.active = false;
        ParticleBurst burst = go.AddComponent<ParticleBurst>();
        yield return null;
        Assert.AreEqual(1, burst.children.Length, "one direct child");
        Assert.AreEqual(2, burst.emitters.Length, "its own emitter and the child's");
        Assert.IsFalse(own.emit || child.emit, "quiet until played");

        burst.Play();
        Assert.IsTrue(spark.active, "children shown");
        Assert.IsTrue(own.emit && child.emit, "emitting");
        float start = burst.startTime;
        while (Time.time <= start + 0.1f)
            yield return null;
        Assert.IsTrue(own.emit, "still emitting after 0.1 s");
        while (Time.time <= start + 0.21f)
            yield return null;
        yield return null;
        Assert.IsTrue(burst == null || !own.emit, "stopped after 0.2 s");
        Assert.IsTrue(go != null, "kept while particles live");
        // The player does not age legacy particles headless: clear them to end their lives.
        own.ClearParticles();
        yield return null;
        yield return null;
        Assert.IsTrue(go != null, "kept while the child's particles live");
        child.ClearParticles();
        yield return null;
        yield return null;
        Assert.IsTrue(go == null, "gone once no particle is left");
    }

    [Test]
    public IEnumerator ABurstNeverPlayedGoesOnItsFirstFrameAfterTheDuration()
    {
        while (Time.time <= 0.2f)
            yield return null;
        GameObject go = new GameObject("Idle Burst");
        ParticleEmitter e = Emitter(go);
        go.AddComponent<ParticleBurst>();
        yield return null;
        yield return null;
        Assert.IsTrue(go == null, "destroyed");
        Assert.IsTrue(e == null, "with its emitter");
    }

    [Test]
    public void TheTextTableGuardKeepsTheOneTableObject()
    {
        TextTablesGuard.instance = null;
        GameObject first = new GameObject("First Guard");
        first.AddComponent<TextTablesGuard>().Start();
        TextTables found = GameObject.Find(GameTexts.RootObjectName).GetComponent<TextTables>();
        Assert.IsTrue(ReferenceEquals(found, TextTablesGuard.instance), "the existing table object");
        GameObject second = new GameObject("Second Guard");
        second.AddComponent<TextTablesGuard>().Start();
        Assert.IsTrue(ReferenceEquals(found, TextTablesGuard.instance), "a later guard creates nothing");
        int count = 0;
        foreach (Object o in Object.FindObjectsOfType(typeof(TextTables)))
            count++;
        Assert.AreEqual(1, count, "one table object");
        Object.Destroy(first);
        Object.Destroy(second);
    }

    [Test]
    public void TimedModifiersMatchByKindTargetAndSign()
    {
        GameObject go = new GameObject("Modifiers");
        TimedModifierDef a = go.AddComponent<TimedModifierDef>();
        TimedModifierDef b = go.AddComponent<TimedModifierDef>();
        a.kind = 3;
        a.target = 7;
        a.amount = 5;
        object[][] cases =
        {
            new object[] { 3, 7, 0, true, "5 and 0: both at or above zero" },
            new object[] { 3, 7, 12, true, "both positive" },
            new object[] { 3, 7, -5, false, "5 and -5" },
            new object[] { 4, 7, 5, false, "another kind" },
            new object[] { 3, 8, 5, false, "another target" },
        };
        foreach (object[] c in cases)
        {
            b.kind = (int)c[0];
            b.target = (int)c[1];
            b.amount = (int)c[2];
            Assert.AreEqual((bool)c[3], a.Matches(b), (string)c[4]);
        }
        a.amount = -1;
        b.amount = -9;
        b.kind = 3;
        b.target = 7;
        Assert.IsTrue(a.Matches(b), "both negative");
        Assert.IsFalse(a.Matches(null), "nothing");
        Object.Destroy(go);
    }

    [Test]
    public IEnumerator TheCountdownShowsTwoOneZeroASecondApartThenGo()
    {
        GameObject go = new GameObject("Countdown");
        GUITexture picture = go.AddComponent<GUITexture>();
        go.AddComponent<Animation>();
        BattleCountdown countdown = go.AddComponent<BattleCountdown>();
        Texture2D[] digits = new Texture2D[4];
        for (int i = 0; i < digits.Length; i++)
        {
            digits[i] = new Texture2D(2, 2);
            digits[i].name = i < 3 ? "digit " + i : "go";
        }
        countdown.digits = digits;
        StartSoundCounter hud = go.AddComponent<StartSoundCounter>();
        float start = Time.time;
        countdown.Begin(hud);
        Assert.AreEqual("digit 2", picture.texture.name, "2 at once");
        string[] expected = { "digit 2", "digit 1", "digit 0", "go" };
        for (int step = 0; step < 3; step++)
        {
            while (Time.time < start + step + 0.9f)
                yield return null;
            Assert.AreEqual(expected[step], picture.texture.name, "before second " + (step + 1));
            Assert.AreEqual(0, hud.Played, "no start sound yet");
            // Each wait ends on the first frame past its second, so slow frames add up over the steps.
            while (Time.time < start + step + 1.5f)
                yield return null;
            Assert.AreEqual(expected[step + 1], picture.texture.name, "after second " + (step + 1));
        }
        Assert.AreEqual(1, hud.Played, "the start sound once");
        Object.Destroy(go);
    }
}

using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class RealTimeAnimationPlayerTests
{
    static GameObject Animated(float length)
    {
        GameObject go = new GameObject("Animated", typeof(Animation));
        AnimationClip clip = new AnimationClip();
        clip.SetCurve("", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0, 0, length, 1));
        go.animation.AddClip(clip, "Short");
        return go;
    }

    [Test]
    public IEnumerator APlayerAdvancesWhilePausedAndTellsOnce()
    {
        // Long enough that a slow frame cannot carry the state from its start past its end at once.
        GameObject go = Animated(1.0f);
        try
        {
            RealTimeAnimationPlayer player = new RealTimeAnimationPlayer();
            player.Tick();
            Assert.IsFalse(player.IsPlaying, "a tick before play does nothing");
            Time.timeScale = 0;
            int finished = 0;
            player.Play(go.animation, false, () => finished++);
            Assert.IsTrue(player.IsPlaying);
            float until = Time.realtimeSinceStartup + 10f;
            bool sawProgress = false;
            while (finished == 0 && Time.realtimeSinceStartup < until)
            {
                player.Tick();
                if (player.IsPlaying && go.animation["Short"].time > 0)
                    sawProgress = true;
                yield return null;
            }
            Assert.IsTrue(sawProgress, "the state's time moves at time scale 0");
            Assert.AreEqual(1, finished);
            Assert.IsFalse(player.IsPlaying);
            player.Tick();
            Assert.AreEqual(1, finished, "once");
        }
        finally
        {
            Time.timeScale = 1;
            VornaEngine.Object.DestroyImmediate(go);
        }
    }

    [Test]
    public IEnumerator ALoopingPlayerNeverFinishes()
    {
        GameObject go = Animated(0.05f);
        try
        {
            RealTimeAnimationPlayer player = new RealTimeAnimationPlayer();
            int finished = 0;
            player.Play(go.animation, true, () => finished++);
            float until = Time.realtimeSinceStartup + 0.3f;
            for (int i = 0; i < 5000 && Time.realtimeSinceStartup < until; i++)
            {
                player.Tick();
                yield return null;
            }
            Assert.AreEqual(0, finished);
            Assert.IsTrue(player.IsPlaying);
            player.Play(go.animation, false, () => finished += 10);
            player.Tick();
            Assert.IsTrue(player.IsPlaying || finished == 10, "playing again restarts with the new handler");
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(go);
        }
    }

    [Test]
    public void AnAnimationWithoutStatesFinishesInTheFirstTick()
    {
        GameObject go = new GameObject("Empty", typeof(Animation));
        try
        {
            RealTimeAnimationPlayer player = new RealTimeAnimationPlayer();
            int finished = 0;
            player.Play(go.animation, false, () => finished++);
            player.Tick();
            Assert.AreEqual(1, finished);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(go);
        }
    }
}

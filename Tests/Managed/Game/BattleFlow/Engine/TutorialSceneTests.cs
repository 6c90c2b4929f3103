using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The tutorial scene (level 5): the HUD with its stick and buttons, the player's unit, the
// tutorial, a pickup and a trail, played frame by frame with the real-time clock replaced.
[TestFixture]
public class TutorialSceneTests
{
    const int TutorialLevel = 5;

    static T Find<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    static IEnumerable Frames(int n)
    {
        for (int i = 0; i < n; i++)
            yield return null;
    }

    [Test]
    public IEnumerator TheSceneTeachesMovingAndAttackingAndTheTrailFollows()
    {
        float clock = 0;
        TestTutorialFlags flags = new TestTutorialFlags();
        TestPickupRewards rewards = new TestPickupRewards();
        BattleTutorial.GameData = flags;
        FieldPickup.GameData = rewards;
        GameClock.Source = () => clock;
        GameObject[] scene = null;
        try
        {
            Application.LoadLevelAdditive(TutorialLevel);
            for (int i = 0; i < 100 && Find<BattleTutorial>() == null; i++)
                yield return null;
            BattleTutorial tutorial = Find<BattleTutorial>();
            SceneHud hud = Find<SceneHud>();
            RibbonTrail trail = Find<RibbonTrail>();
            FieldPickup pickup = Find<FieldPickup>();
            Assert.IsTrue(tutorial != null && hud != null && trail != null && pickup != null, "the scene's objects");
            scene = new[] { tutorial.gameObject, hud.gameObject, trail.gameObject, pickup.gameObject, hud.player.gameObject, hud.stick.gameObject,
                            tutorial.label.gameObject, hud.stick.background.gameObject, hud.stick.knob.gameObject,
                            hud.buttons[0].gameObject, hud.buttons[1].gameObject };
            VirtualStick stick = hud.stick;
            stick.enabled = false;
            foreach (object f in Frames(2)) yield return f;
            Assert.AreEqual(-1, tutorial.lesson, "nothing before the fighting");
            Assert.IsFalse(tutorial.label.gameObject.active, "the panel starts hidden");

            hud.state = 2;
            foreach (object f in Frames(1)) yield return f;
            Assert.AreEqual(0, tutorial.lesson);
            Assert.AreEqual("3/2", hud.Now);
            Assert.AreEqual("Lesson text 4", tutorial.label.text);
            Assert.AreEqual(new Color(0.5f, 0.5f, 0.5f, 0.5f), hud.buttons[1].color, "bit 1 is on");
            Rect area = VirtualStick.DesignRectToScreen(new Rect(50, 390, 200, 200), stick.anchor);
            Vector2 finger = area.center + new Vector2(30 * VirtualStick.DesignScale().x, 0);
            stick.Step(new StickInput { screenHeight = Screen.height, touches = new[] { new StickTouch(0, new Vector2(finger.x, Screen.height - finger.y), TouchPhase.Began) } });
            Assert.IsTrue(Mathf.Abs(stick.ValueX - 0.6f) < 1e-3f, "the finger 30 reference pixels right of the centre: " + stick.Value);
            foreach (object f in Frames(2)) yield return f;
            Assert.AreEqual(1, tutorial.step, "moving");
            stick.Step(new StickInput { screenHeight = Screen.height });
            foreach (object f in Frames(1)) yield return f;
            Assert.AreEqual(2, tutorial.step, "released after moving");
            Assert.AreEqual(new Color(0.25f, 0.25f, 0.25f, 0.5f), hud.buttons[0].color, "every control is off");
            foreach (object f in Frames(3)) yield return f;
            Assert.AreEqual(2, tutorial.step, "the clock stands still");
            clock += 0.5f;
            foreach (object f in Frames(1)) yield return f;
            Assert.AreEqual(3, tutorial.step);
            Assert.AreEqual("7/4", hud.Now);

            ActionData attack = new GameObject("Attack").AddComponent<ActionData>();
            attack.Animation = "Attack";
            hud.player.SetAction(ActionEnum.Attack, attack, 0, 0);
            foreach (object f in Frames(1)) yield return f;
            hud.player.SetAction(ActionEnum.Idle);
            foreach (object f in Frames(1)) yield return f;
            Assert.AreEqual(4, tutorial.step, "attacked");
            VornaEngine.Object.DestroyImmediate(attack.gameObject);

            pickup.OnTriggerEnter(hud.player.GetComponent<Collider>());
            Assert.AreEqual("counter 1 +30", string.Join("; ", rewards.Log.ToArray()));

            Mesh ribbon = trail.GetComponent<MeshFilter>().sharedMesh;
            trail.transform.position = new Vector3(0, 0, 3);
            foreach (object f in Frames(3)) yield return f;
            Assert.IsTrue(trail.SampleCount >= 2, "samples every frame: " + trail.SampleCount);
            Assert.AreEqual(6 * (trail.SampleCount - 1), ribbon.triangles.Length);
        }
        finally
        {
            BattleTutorial.GameData = null;
            FieldPickup.GameData = null;
            GameClock.Source = null;
            Unit.AllUnits.Clear();
            CombatantRegistry.Combatants.Clear();
            if (scene != null)
                foreach (GameObject go in scene)
                    if (go != null)
                        VornaEngine.Object.DestroyImmediate(go);
        }
    }
}

using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class BattleTutorialTests
{
    float clock;
    bool tap;

    sealed class Rig : System.IDisposable
    {
        public SceneHud Hud;
        public TestTutorialFlags Flags = new TestTutorialFlags();
        public BattleTutorial Tutorial;
        public TestCharacter Character;
        public VirtualStick Stick;
        public GUIText Label;
        readonly float timeScale = Time.timeScale;
        readonly bool online = GameAssets.OnlineMode;
        readonly System.Func<Vector2> screenScale = VirtualStick.DesignScale;
        readonly System.Func<Rect, int, Rect> screenLayout = VirtualStick.DesignRectToScreen;

        public Rig(BattleTutorialTests test)
        {
            BattleTutorial.GameData = Flags;
            GameClock.Source = () => test.clock;
            Hud = new GameObject("HUD").AddComponent<SceneHud>();
            Hud.state = 2;
            Character = Battlers.Character("Player", 500, 0);
            Character.Definition = new TestDefinition();
            Character.gameObject.AddComponent<CharacterController>();
            Character.gameObject.AddComponent<Rigidbody>().isKinematic = true;
            Character.Unit.Start();
            Hud.player = Character.Unit;
            VirtualStick.DesignScale = () => new Vector2(1, 1);
            VirtualStick.DesignRectToScreen = (r, anchor) => r;
            Stick = new GameObject("Stick").AddComponent<VirtualStick>();
            Stick.position = new Vector2(100, 100);
            Stick.halfSize = 50;
            Stick.travel = 50;
            Hud.stick = Stick;
            GameObject panel = new GameObject("Tutorial Panel");
            Label = panel.AddComponent<GUIText>();
            Label.text = "template";
            GameObject host = new GameObject("Tutorial");
            host.active = false;
            Tutorial = host.AddComponent<BattleTutorial>();
            Tutorial.panel = Label;
            Tutorial.label = Label;
            Tutorial.Hud = Hud;
            Tutorial.Tapped = () => test.tap;
            host.active = true;
        }

        public void Dispose()
        {
            BattleTutorial.GameData = null;
            BattleTutorial.CommandQueue = null;
            GameClock.Source = null;
            Time.timeScale = timeScale;
            GameAssets.OnlineMode = online;
            VirtualStick.DesignScale = screenScale;
            VirtualStick.DesignRectToScreen = screenLayout;
            Unit.AllUnits.Clear();
            CombatantRegistry.Combatants.Clear();
            foreach (Component c in new Component[] { Tutorial, Label, Stick, Character, Hud })
                VornaEngine.Object.DestroyImmediate(c.gameObject);
        }
    }

    void Frame(Rig r, float delta = 0.1f)
    {
        r.Tutorial.Step(delta);
    }

    static void Push(Rig r, float dx)
    {
        TouchPhase phase = r.Stick.pointer == VirtualStick.Nobody ? TouchPhase.Began : TouchPhase.Moved;
        r.Stick.Step(new StickInput { screenHeight = 640, touches = new[] { new StickTouch(1, new Vector2(100 + dx, 540), phase) } });
    }

    static void Release(Rig r)
    {
        r.Stick.Step(new StickInput { screenHeight = 640 });
    }

    [Test]
    public void LessonZeroWalksItsStepsWithTheirMasks()
    {
        using (Rig r = new Rig(this))
        {
            ActionData attack = new GameObject("Attack").AddComponent<ActionData>();
            r.Character.Sp = 250;
            List<string> seen = new List<string>();
            Frame(r);
            Assert.AreEqual(0, r.Tutorial.lesson, "lesson 0 starts while fighting");
            Assert.IsTrue(r.Flags.Flags[1], "marked shown at its start");
            Assert.AreEqual(1, r.Flags.Saves, "offline the game data is saved");
            Assert.IsFalse(r.Hud.extraEnabled);
            Assert.IsTrue(r.Hud.locked);
            Assert.IsTrue(r.Label.gameObject.active);
            Assert.AreEqual("Lesson text 4", r.Label.text);
            seen.Add(r.Hud.Now);
            Push(r, 30);
            for (int i = 0; i < 10; i++)
            {
                r.Character.Sp = 10;
                Frame(r, 0.25f);
                Assert.AreEqual(250, r.Character.Sp, "skill points stay");
            }
            Assert.AreEqual(1, r.Tutorial.step, "2.5 s of movement");
            Release(r);
            Frame(r);
            Assert.AreEqual(2, r.Tutorial.step, "released after moving");
            seen.Add(r.Hud.Now);
            clock += 0.4f;
            Frame(r);
            Assert.AreEqual(2, r.Tutorial.step, "0.5 s of clock time");
            clock += 0.1f;
            Frame(r);
            Assert.AreEqual(3, r.Tutorial.step);
            seen.Add(r.Hud.Now);
            r.Character.Unit.SetAction(ActionEnum.Attack, attack, 0, 0);
            Frame(r);
            Assert.AreEqual(3, r.Tutorial.step, "still attacking");
            r.Character.Unit.SetAction(ActionEnum.Idle);
            Frame(r);
            Assert.AreEqual(4, r.Tutorial.step, "left the attack");
            seen.Add(r.Hud.Now);
            clock += 0.5f;
            Frame(r);
            Assert.AreEqual(5, r.Tutorial.step);
            seen.Add(r.Hud.Now);
            Assert.AreEqual("Lesson text 11", r.Label.text);
            r.Character.Unit.SetAction(ActionEnum.SkillB, attack, 0, 0);
            Frame(r);
            r.Character.Unit.SetAction(ActionEnum.Idle);
            Frame(r);
            Assert.AreEqual(-1, r.Tutorial.lesson, "the lesson ended");
            seen.Add(r.Hud.Now);
            Assert.AreEqual("3/2 0/0 7/4 0/0 807/800 FFFF/0", string.Join(" ", seen.ToArray()));
            Assert.IsTrue(r.Hud.extraEnabled, "the extra control is back");
            Assert.IsFalse(r.Hud.locked);
            Assert.IsFalse(r.Label.gameObject.active);
            Assert.AreEqual(250, r.Character.Sp);
            VornaEngine.Object.DestroyImmediate(attack.gameObject);
        }
    }

    [Test]
    public void ThreeSecondsOfMovementEndTheFirstStep()
    {
        using (Rig r = new Rig(this))
        {
            r.Tutorial.StartLesson(0, false);
            Push(r, 40);
            for (int i = 0; i < 11; i++)
                Frame(r, 0.25f);
            Assert.AreEqual(1, r.Tutorial.step);
            Frame(r, 0.25f);
            Assert.AreEqual(2, r.Tutorial.step, "3 s of movement");
            Assert.IsFalse(r.Flags.Flags[1], "not marked");
        }
    }

    [Test]
    public void LessonOneFreezesTimeAndWaitsForALateTap()
    {
        using (Rig r = new Rig(this))
        {
            List<GameRequestCommand> queued = new List<GameRequestCommand>();
            BattleTutorial.CommandQueue = queued.Add;
            GameAssets.OnlineMode = true;
            Time.timeScale = 1;
            r.Tutorial.StartLesson(1, true);
            Assert.AreEqual(0f, Time.timeScale);
            Assert.AreEqual("8/208", r.Hud.Now);
            Assert.AreEqual("Lesson text 6", r.Label.text);
            Assert.AreEqual(1, queued.Count, "online the lesson is reported");
            Assert.AreEqual(2, ((CompleteTutorLessonCommand)queued[0]).lesson);
            Assert.AreEqual(0, r.Flags.Saves, "and not saved");
            clock += 0.4f;
            tap = true;
            Frame(r);
            Assert.AreEqual(1, r.Tutorial.lesson, "an early tap is ignored");
            clock += 0.2f;
            Frame(r);
            Assert.AreEqual(-1, r.Tutorial.lesson);
            Assert.AreEqual(1f, Time.timeScale);
            Assert.AreEqual("FFFF/0", r.Hud.Now);
        }
    }

    [Test]
    public void LessonTwoEnablesAndHighlightsTheSupporterSkill()
    {
        using (Rig r = new Rig(this))
        {
            r.Flags.Flags[1] = r.Flags.Flags[2] = true;
            r.Hud.supporterSkills = true;
            Frame(r);
            Assert.AreEqual(2, r.Tutorial.lesson);
            Assert.AreEqual("10/10", r.Hud.Now);
            Assert.AreEqual("Lesson text 7", r.Label.text);
        }
    }

    [Test]
    public void LessonThreeWithThePanelClosedReachesStepTwo()
    {
        using (Rig r = new Rig(this))
        {
            r.Flags.Flags[1] = r.Flags.Flags[2] = r.Flags.Flags[3] = true;
            r.Hud.panelEnabled = r.Hud.firstButtonEnabled = true;
            r.Character.Hp = 400 * 100;
            Frame(r);
            Assert.AreEqual(3, r.Tutorial.lesson, "hurt, with an item at hand");
            Assert.AreEqual(1, r.Tutorial.step);
            tap = true;
            Frame(r);
            Assert.AreEqual(2, r.Tutorial.step);
            Assert.AreEqual("20/20", r.Hud.Now);
            Assert.AreEqual("Lesson text 8", r.Label.text);
            r.Hud.panelOpen = true;
            Frame(r);
            Assert.AreEqual(3, r.Tutorial.step, "opened after the tap");
            clock += 0.5f;
            Frame(r);
            Assert.AreEqual(4, r.Tutorial.step);
            Assert.AreEqual("60/40", r.Hud.Now);
            Frame(r);
            Frame(r);
            Assert.AreEqual(-1, r.Tutorial.lesson);
            Assert.AreEqual("FFFF/0", r.Hud.Now);
        }
    }

    [Test]
    public void TheBattleEndingDuringALessonRestoresTimeAndMasks()
    {
        using (Rig r = new Rig(this))
        {
            Time.timeScale = 1;
            r.Tutorial.StartLesson(2, true);
            Assert.AreEqual(0f, Time.timeScale);
            r.Hud.state = 9;
            Frame(r);
            Assert.AreEqual(-1, r.Tutorial.lesson);
            Assert.AreEqual(1f, Time.timeScale);
            Assert.AreEqual("FFFF/0", r.Hud.Now);
            Assert.IsTrue(r.Tutorial.IsLessonShown(2), "stays shown");
            Frame(r);
            Assert.AreEqual(-1, r.Tutorial.lesson, "nothing starts after the battle");
        }
    }

    [Test]
    public void ThePlayerStateKeepsTheFlagAndItsFileIsWrittenOnceOffline()
    {
        using (PlayerRig player = new PlayerRig())
        using (Rig r = new Rig(this))
        {
            BattleTutorial.GameData = null;
            GameDataManager m = player.Start();
            m.NewGame();
            if (System.IO.File.Exists(player.SavePath))
                System.IO.File.Delete(player.SavePath);
            Frame(r);
            Assert.AreEqual(0, r.Tutorial.lesson);
            Assert.IsTrue(m.progressFlags[1], "lesson 0 is entry 1");
            Assert.IsTrue(System.IO.File.Exists(player.SavePath), "saved");
            System.IO.File.Delete(player.SavePath);
            Frame(r);
            r.Tutorial.EndLesson();
            Frame(r);
            Assert.IsFalse(System.IO.File.Exists(player.SavePath), "saved once");
            Assert.AreEqual(-1, r.Tutorial.lesson, "lesson 0 is not shown again");
        }
    }

    [Test]
    public void WithoutGameDataEveryLessonCountsAsShown()
    {
        using (Rig r = new Rig(this))
        {
            BattleTutorial.GameData = null;
            GameDataManager.Instance = null;
            Frame(r);
            Assert.AreEqual(-1, r.Tutorial.lesson);
            Assert.IsFalse(r.Tutorial.enabled, "all shown: the behaviour switches off");
            r.Tutorial.Hud = null;
            r.Tutorial.enabled = true;
            Frame(r);
            Assert.IsFalse(r.Tutorial.enabled, "no HUD");
        }
    }
}

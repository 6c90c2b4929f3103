using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's first battle level (level 3 of the sample's test run, VORNA_GAME_SAMPLE_RUN=1)
// and its additive level (4).
[TestFixture]
public class GameSampleStageTests
{
    const int StageLevel = 3;
    const int ExtraLevel = 4;

    [Test]
    public IEnumerator TheBattleLevelSpawnsItsWaveBeforeThePlayerWithTheHudsControlsInPlace()
    {
        if (!GameSampleScene.SampleRun)
            yield break;
        HashSet<GameObject> before = GameSampleScene.Present();
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Exception))
            {
                Application.LoadLevelAdditive(StageLevel);
                GameHUD hud = null;
                for (int i = 0; i < 100 && hud == null; i++)
                {
                    yield return null;
                    hud = GameHUD.Find();
                }
                Assert.IsTrue(hud != null, "the HUD under its fixed name");
                Assert.AreEqual(1, hud.state, "the intro");
                Assert.IsTrue(hud.stageObject != null && hud.stageObject.name == HudTexts.StageObjectName);
                Assert.IsTrue(hud.cameraRig != null && hud.cameraRig.name == UnitTexts.CameraRig, "the rig of the tagged camera");
                Animation rig = hud.cameraRig.GetComponent<Animation>();
                foreach (string clip in new[] { HudTexts.ZoomNearClip, HudTexts.ZoomFarClip, HudTexts.RigClip })
                    Assert.IsTrue(rig[clip] != null, "the rig's clip " + clip);

                GuiButton[] buttons = { hud.attackButton, hud.actionButtons[0], hud.skillButton, hud.pauseButton, hud.zoomButton,
                                        hud.supporterButton, hud.itemSlots[0].button, hud.memberButtons[0], hud.memberButtons[1] };
                foreach (GuiButton b in buttons)
                {
                    Assert.IsTrue(b != null && b.guiTexture == b.GetComponent<GUITexture>(), "a button on its texture element: " + Array.IndexOf(buttons, b));
                    Assert.IsTrue(b.normalTexture != null && b.pressedTexture != null && b.normalTexture != b.pressedTexture,
                        b.name + " has its two pictures");
                    Rect area = GuiButton.DesignRectToScreen(b.hitRect, GuiButton.GetDesignScale(), b.anchor);
                    Rect drawn = b.guiTexture.GetScreenRect();
                    Assert.IsTrue(Mathf.Abs(area.x - drawn.x) < 1 && Mathf.Abs(Screen.height - area.yMax - drawn.y) < 1
                        && Mathf.Abs(area.width - drawn.width) < 1 && Mathf.Abs(area.height - drawn.height) < 1,
                        b.name + " drawn " + drawn + " over its hit area " + area);
                }
                Assert.IsTrue(hud.movePad != null && hud.healthGauge != null && hud.clockText != null);
                Assert.IsTrue(hud.GetComponent<GUILabelPlacer>() != null, "the message dialog");

                WaveSpawner spawner = hud.stageObject.GetComponentInChildren<WaveSpawner>();
                Assert.IsTrue(spawner != null && spawner.reportsToHud, "the stage's main spawner");
                Assert.AreEqual(3, spawner.spawnPoints.Length);
                Assert.IsTrue(spawner.hud == hud);
                List<Unit> enemies = GameSampleScene.Enemies();
                for (int i = 0; i < 10 && enemies.Count < 2; i++)
                {
                    yield return null;
                    enemies = GameSampleScene.Enemies();
                }
                Assert.AreEqual(2, enemies.Count, "the wave's two units");
                Transform player = GameObject.FindGameObjectWithTag(UnitTexts.PlayerTag).transform;
                MonsterCharacter hero = player.GetComponent<MonsterCharacter>();
                Assert.IsTrue(hero.Definition != null && hero.Definition.baseAttributes.MaxHp > 60, "the player's unit is the stronger");
                foreach (Unit u in enemies)
                {
                    MonsterCharacter c = u.GetComponent<MonsterCharacter>();
                    Assert.IsTrue(c != null && c.Definition != null, "a sample enemy from its definition");
                    Assert.AreEqual(60, c.Definition.baseAttributes.MaxHp);
                    float ahead = u.transform.position.z - player.position.z;
                    Assert.IsTrue(ahead > 2.5f && ahead < 9.5f, "4 to 8 units ahead of the player: " + ahead);
                }
                Assert.AreEqual("Enemies 2/2", hud.counterTextsA[0].text);

                Application.LoadLevelAdditive(ExtraLevel);
                yield return null;
                yield return null;
                Light light = VornaEngine.Object.FindObjectOfType(typeof(Light)) as Light;
                Assert.IsTrue(light != null && light.type == LightType.Directional, "the extra level's light");
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
        }
        finally
        {
            GameSampleScene.RemoveAllBut(before);
        }
    }

    [Test]
    public IEnumerator TheWaveKilledLeavesTheFieldAndTheStageEnds()
    {
        if (!GameSampleScene.SampleRun)
            yield break;
        HashSet<GameObject> before = GameSampleScene.Present();
        try
        {
            Application.LoadLevelAdditive(StageLevel);
            GameHUD hud = null;
            for (int i = 0; i < 100 && hud == null; i++)
            {
                yield return null;
                hud = GameHUD.Find();
            }
            List<Unit> enemies = GameSampleScene.Enemies();
            for (int i = 0; i < 400 && enemies.Count < 2; i++)
            {
                yield return null;
                enemies = GameSampleScene.Enemies();
            }
            Assert.AreEqual(2, enemies.Count, "the wave's two units");
            // Wait for the bodies to stand on the ground, then kill them where they stand.
            for (int i = 0; i < 200 && !(enemies[0].IsGrounded() && enemies[1].IsGrounded()); i++)
                yield return null;
            foreach (Unit u in enemies)
                u.character.Die(null);
            Assert.AreEqual(0, hud.endPhase, "dead bodies still lie on the field");
            Time.timeScale = 4;
            float until = Time.realtimeSinceStartup + 20;
            while (hud.endPhase == 0 && Time.realtimeSinceStartup < until)
                yield return null;
            Assert.AreEqual(1, hud.endPhase, "the killed wave cleared the field and ended the stage");
            Assert.IsTrue(hud.battleFinished);
            for (int i = 0; i < 200 && (enemies[0] != null || enemies[1] != null); i++)
                yield return null;
            Assert.IsTrue(enemies[0] == null && enemies[1] == null, "the bodies are taken away");
        }
        finally
        {
            GameSampleScene.RemoveAllBut(before);
        }
    }
}

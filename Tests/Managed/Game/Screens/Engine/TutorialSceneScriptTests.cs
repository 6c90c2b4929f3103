using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The tutorial scene script in the running level, its taps, keys, buttons and clock scripted.
[TestFixture]
public class TutorialSceneScriptTests
{
    sealed class Rig : IDisposable
    {
        public readonly GameObject Holder = new GameObject("Tutorial");
        public readonly TutorialScene Scene;
        public readonly GUIText HintText, DialogText;
        public readonly GuiButton Yes, No;
        public readonly GameObject HintImageHolder, HintTextHolder, Dialog;
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly List<string> Loads = new List<string>();
        public readonly List<string> Quits = new List<string>();
        public GameMediator Mediator;
        public float Now = 10f;
        public int Taps, Escapes;
        public GuiButton Tapped;
        readonly Func<float> savedClock = TutorialSceneBase.RealTime;
        readonly Func<bool> savedTap = TutorialSceneBase.TapWentDown, savedEscape = TutorialSceneBase.EscapeWentDown;
        readonly Func<GuiButton, bool> savedButton = TutorialSceneBase.ButtonTapped;
        readonly Action savedQuit = TutorialSceneBase.QuitGame;

        public Rig()
        {
            TutorialSceneBase.RealTime = () => Now;
            TutorialSceneBase.TapWentDown = () => Taps > 0 && Taps-- > 0;
            TutorialSceneBase.EscapeWentDown = () => Escapes > 0 && Escapes-- > 0;
            TutorialSceneBase.ButtonTapped = b => b != null && b == Tapped && TakeTap();
            TutorialSceneBase.QuitGame = () => Quits.Add("quit");
            SceneRoute.LoadLevelHook = scene => Loads.Add(scene + " at " + Time.timeScale.ToString(System.Globalization.CultureInfo.InvariantCulture));
            Holder.active = false;
            HintImageHolder = Child("Hint Image");
            HintImageHolder.AddComponent<GUITexture>();
            HintTextHolder = Child("Hint Text");
            HintText = HintTextHolder.AddComponent<GUIText>();
            HintText.text = "a hint template wide enough for a line";
            Dialog = Child("Dialog");
            DialogText = Dialog.AddComponent<GUIText>();
            DialogText.text = "a dialog template wide enough for a line";
            Yes = Child("Yes", Dialog).AddComponent<GuiButton>();
            No = Child("No", Dialog).AddComponent<GuiButton>();
            Scene = Holder.AddComponent<TutorialScene>();
            Scene.hintImageHolder = HintImageHolder.GetComponent<GUITexture>();
            Scene.hintImage = HintImageHolder.GetComponent<GUITexture>();
            Scene.hintTextHolder = HintText;
            Scene.hintText = HintText;
            Scene.dialogRoot = DialogText;
            Scene.dialogText = DialogText;
            Scene.yesButton = Yes;
            Scene.noButton = No;
            Scene.hintImageA = new TextureRef { texture = new Texture2D(4, 4) };
            Scene.hintImageB = new TextureRef { texture = new Texture2D(4, 4) };
        }

        bool TakeTap()
        {
            Tapped = null;
            return true;
        }

        GameObject Child(string name, GameObject parent = null)
        {
            GameObject go = new GameObject(name);
            go.transform.parent = (parent ?? Holder).transform;
            return go;
        }

        // Enabled now; its first update comes with the next frame's.
        public IEnumerable Start()
        {
            Holder.active = true;
            yield return null;
        }

        public void State(int state)
        {
            MediatorNotices.State(Mediator, state);
        }

        public void ServerError(bool ok, string code)
        {
            MediatorNotices.ServerError(Mediator, ok, code);
        }

        public void Dispose()
        {
            TutorialSceneBase.RealTime = savedClock;
            TutorialSceneBase.TapWentDown = savedTap;
            TutorialSceneBase.EscapeWentDown = savedEscape;
            TutorialSceneBase.ButtonTapped = savedButton;
            TutorialSceneBase.QuitGame = savedQuit;
            SceneRoute.LoadLevelHook = null;
            Time.timeScale = 1f;
            VornaEngine.Object.DestroyImmediate(Holder);
            if (Mediator != null)
                VornaEngine.Object.DestroyImmediate(Mediator.gameObject);
            Texts.Dispose();
        }
    }

    // Step 0 waits a second of real time even under a dialog; hints advance on a tap; the
    // demonstration runs five times faster after a tap until its clip advances the step; the
    // last step leaves the closing message without buttons and tells the handlers once.
    [Test]
    public IEnumerator TheStepsRunToTheClosingMessage()
    {
        using (Rig rig = new Rig())
        {
            foreach (object frame in rig.Start())
                yield return frame;
            Assert.IsFalse(rig.HintTextHolder.active || rig.HintImageHolder.active, "the hint starts hidden");
            rig.Scene.ShowDialog("open", true, false, null, null);
            rig.Now = 10.99f;
            yield return null;
            Assert.AreEqual(0, rig.Scene.step);
            rig.Now = 11f;
            yield return null;
            Assert.AreEqual(1, rig.Scene.step, "a second passed with a dialog open");
            Assert.IsTrue(rig.HintTextHolder.active && rig.HintImageHolder.active);
            Assert.AreEqual("17.1", rig.HintText.text);
            rig.Taps = 1;
            yield return null;
            Assert.AreEqual(1, rig.Scene.step, "no tap advances under a dialog");
            rig.Scene.HideDialog();
            yield return null;
            Assert.AreEqual(2, rig.Scene.step);
            Assert.IsFalse(rig.HintTextHolder.active);
            Assert.AreEqual(1f, Time.timeScale);
            rig.Taps = 1;
            yield return null;
            Assert.AreEqual(5f, Time.timeScale);
            Assert.AreEqual(2, rig.Scene.step, "a tap only speeds the demonstration up");
            TutorialActor actor = rig.Holder.AddComponent<TutorialActor>();
            actor.scene = rig.Scene;
            actor.Advance(null);
            Assert.AreEqual(3, rig.Scene.step);
            Assert.AreEqual(1f, Time.timeScale);
            Assert.AreEqual("17.2", rig.HintText.text);

            int told = 0;
            Action handler = () => ++told;
            TutorialSceneBase.Finished += handler;
            rig.Taps = 1;
            yield return null;
            Assert.AreEqual("4 17.3", rig.Scene.step + " " + rig.HintText.text);
            rig.Taps = 1;
            yield return null;
            Assert.AreEqual(5, rig.Scene.step);
            Assert.AreEqual(1, told);
            Assert.IsTrue(rig.Scene.dialogShown && rig.Dialog.active);
            Assert.AreEqual("16.11", rig.DialogText.text);
            Assert.IsFalse(rig.Yes.gameObject.active || rig.No.gameObject.active, "no buttons");
            Assert.AreEqual(1f, Time.timeScale, "no pause");
            rig.Scene.FinishTutorial();
            Assert.AreEqual(1, told, "the handlers were dropped");
        }
    }

    // Escape asks whether to quit, paused; a second Escape closes the question without an
    // answer and restores the time scale.
    [Test]
    public IEnumerator EscapeOpensAndClosesTheQuitQuestion()
    {
        using (Rig rig = new Rig())
        {
            foreach (object frame in rig.Start())
                yield return frame;
            Time.timeScale = 0.75f;
            rig.Escapes = 1;
            yield return null;
            Assert.IsTrue(rig.Scene.dialogShown);
            Assert.AreEqual("16.50", rig.DialogText.text);
            Assert.AreEqual(0f, Time.timeScale);
            Assert.IsTrue(rig.No.enabled, "two buttons");
            rig.Escapes = 1;
            yield return null;
            Assert.IsFalse(rig.Scene.dialogShown || rig.Dialog.active);
            Assert.AreEqual(0.75f, Time.timeScale);
            Assert.AreEqual(0, rig.Quits.Count);
            rig.Escapes = 1;
            yield return null;
            rig.Tapped = rig.Yes;
            yield return null;
            Assert.AreEqual(1, rig.Quits.Count, "yes quits");
        }
    }

    // A closed queue's one-button dialog returns to the menu at time scale 1; a busy refusal
    // shows nothing; a server error shows its line even with ok set; a second notice while a
    // dialog routine waits is dropped.
    [Test]
    public IEnumerator TheMediatorsNoticesGiveDialogs()
    {
        using (Rig rig = new Rig())
        {
            rig.Mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            foreach (object frame in rig.Start())
                yield return frame;
            rig.State(1);
            rig.State(3);
            Assert.IsFalse(rig.Scene.dialogShown);
            rig.State(0);
            Assert.IsTrue(rig.Scene.dialogShown);
            Assert.AreEqual("16.5", rig.DialogText.text);
            Assert.IsFalse(rig.No.enabled, "one button");
            Assert.AreEqual(0f, Time.timeScale);
            rig.Tapped = rig.Yes;
            yield return null;
            Assert.AreEqual("Home at 1", string.Join("|", rig.Loads.ToArray()));

            rig.Scene.ShowDialog("busy", false, false, null, null);
            rig.ServerError(true, ServerErrorCodes.CodeD);
            rig.State(2);
            Assert.AreEqual("busy", rig.DialogText.text, "waits for the open dialog");
            rig.Scene.HideDialog();
            yield return null;
            Assert.AreEqual("16.57", rig.DialogText.text);
            Assert.IsNull(rig.Scene.routine);
            rig.Escapes = 1;
            yield return null;
            Assert.IsFalse(rig.Scene.dialogShown, "Escape closes the one-button dialog");
            Assert.AreEqual(1, rig.Loads.Count, "a server error has no no-answer");

            rig.State(2);
            Assert.AreEqual("16.6", rig.DialogText.text);
            Assert.IsTrue(rig.No.enabled);
            Assert.IsTrue(rig.Mediator.holdAfterFailure);
            rig.Tapped = rig.Yes;
            yield return null;
            Assert.IsFalse(rig.Mediator.holdAfterFailure, "yes sends the held request again");
            Assert.AreEqual(1, rig.Loads.Count);

            rig.Holder.active = false;
            rig.State(0);
            Assert.IsFalse(rig.Scene.dialogShown, "a disabled script hears nothing");
        }
    }
}

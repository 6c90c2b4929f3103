using System;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUITests
{
    [TestFixture]
    public class GUIClipTests
    {
        public GUIClipTests()
        {
            GUI.enabled = true;
            GUIUtility.hotControl = 0;
        }

        static Event Current(EventType type, Vector2 position)
        {
            Event evt = new Event();
            evt.type = type;
            evt.mousePosition = position;
            Event.current = evt;
            return evt;
        }

        [Test]
        public void PushingMovesTheCurrentEventsPointerIntoTheGroup()
        {
            Event evt = Current(EventType.MouseDown, new Vector2(30, 40));
            GUIClip.Begin();
            GUIClip.Push(new Rect(0, 0, 200, 200));
            GUIClip.Push(new Rect(-20, 0, 100, 100));
            Assert.AreEqual(new Rect(0, 0, 80, 100), GUIClip.topmostRect);
            Assert.AreEqual(new Rect(20, 0, 80, 100), GUIClip.visibleRect);
            Assert.AreEqual(new Vector2(50, 40), evt.mousePosition);
            Assert.IsTrue(GUIClip.enabled);
            Assert.AreEqual(new Vector2(30, 40), GUIClip.Unclip(GUIClip.Clip(new Vector2(30, 40))));
            Assert.AreEqual(new Rect(5, 6, 7, 8), GUIClip.Clip(GUIClip.Unclip(new Rect(5, 6, 7, 8))));
            Assert.AreEqual(new Vector2(30, 40), GUIClip.GetAbsoluteMousePosition());
            GUIClip.Pop();
            GUIClip.Pop();
            Assert.AreEqual(new Vector2(30, 40), evt.mousePosition);
            GUIClip.End();
            // The clip's view is gone with the stack.
            Assert.AreEqual(Vector2.zero, GUIClip.Clip(new Vector2(30, 40)));
            Assert.AreEqual(new Rect(0, 0, 0, 0), GUIClip.topmostRect);
        }

        [Test]
        public void OutsideTheTopClipTheCurrentMouseUpReadsIgnore()
        {
            Event evt = Current(EventType.MouseUp, new Vector2(500, 500));
            GUIClip.Begin();
            GUIClip.Push(new Rect(0, 0, 100, 100));
            Assert.IsFalse(GUIClip.enabled);
            Assert.AreEqual(EventType.Ignore, evt.type);
            GUIClip.Pop();
            Assert.AreEqual(EventType.MouseUp, evt.type);
            GUIClip.End();
        }

        [Test]
        public void TheMatrixFollowsThroughTheEventAndABadOneIsKeptOut()
        {
            Event evt = Current(EventType.MouseMove, new Vector2(20, 40));
            GUIClip.Begin();
            Matrix4x4 scale = Matrix4x4.TRS(Vector3.zero, Quaternion.identity, new Vector3(2, 2, 1));
            GUIClip.SetMatrix(evt, evt.type, scale);
            Assert.AreEqual(new Vector2(10, 20), evt.mousePosition);
            Assert.AreEqual(scale, GUIClip.GetMatrix());
            GUIClip.SetMatrix(evt, evt.type, Matrix4x4.TRS(Vector3.zero, Quaternion.identity, new Vector3(1, 1, 0)));
            Assert.AreEqual(scale, GUIClip.GetMatrix());
            GUIClip.End();
        }

        [Test]
        public void ADestroyedOwnersListRaisesWithTheCallsName()
        {
            IDList list = new IDList();
            Assert.AreEqual("ResetIDx accessing GUI state from destroyed monobehaviour",
                            Assert.Throws<NullReferenceException>(() => list.ResetIdx()).Message);
            Assert.AreEqual("CalculateNextFromHintList accessing GUI state from destroyed monobehaviour",
                            Assert.Throws<NullReferenceException>(() => list.CalculateNextFromHintList(3)).Message);
            Assert.AreEqual("SkipToControlID accessing GUI state from destroyed monobehaviour",
                            Assert.Throws<NullReferenceException>(() => list.SkipToControlID(3)).Message);
        }

        [Test]
        public void TheCopyBufferKeepsItsText()
        {
            GUIUtility.systemCopyBuffer = "héllo";
            Assert.AreEqual("héllo", GUIUtility.systemCopyBuffer);
            GUIUtility.systemCopyBuffer = null;
            Assert.AreEqual("", GUIUtility.systemCopyBuffer);
        }

        [Test]
        public void TheDepthAndTheMouseUsedFlagLiveInTheEngine()
        {
            GUI.depth = 4;
            Assert.AreEqual(4, GUI.depth);
            GUI.depth = 1;
            GUIUtility.SetMouseUsed(true);
            Assert.IsFalse(GUIUtility.GetMouseUsed());
            GUIUtility.SetKeyboardDirection(-1);
            Assert.AreEqual(-1, GUIUtility.GetKeyboardDirection());
            GUIUtility.SetKeyboardDirection(0);
            Assert.IsFalse(GUIUtility.CurrentScriptHasKeyboardFocus());
        }
    }
}

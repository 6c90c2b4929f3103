using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUIInteractionTests
{
    // Windows over scripted events: the engine's windows call, then the behaviour's GUI call
    // that ends with the windows' layout and repaint passes.
    [TestFixture]
    public class WindowTests
    {
        readonly IDList m_IDs = Harness.NewList();
        static readonly IDList s_WindowIDs = Harness.NewList();

        delegate IntPtr StaticObject();

        [RecordedCall("VornaEngine.GUIUtility::GetInGameWindowsIDList")]
        static readonly StaticObject InGameWindowsIDList = () => RecordedCalls.AddressOf(s_WindowIDs);
        readonly List<string> m_Runs = new List<string>();
        readonly Dictionary<int, Rect> m_Rects = new Dictionary<int, Rect>();
        readonly List<int> m_Shown = new List<int>();
        Rect m_Returned;

        public WindowTests()
        {
            Harness.Reset();
            FakeTextLayout.Reset();
            GUI.inGameWindows = null;
            GUI.focusedWindowID = -1;
            GUI.windowOrderChanged = false;
        }

        void Function(int id)
        {
            m_Runs.Add(id + " " + Event.current.type);
            GUI.DragWindow();
        }

        void Behaviour()
        {
            foreach (int id in m_Shown)
            {
                Rect r = GUI.Window(id, m_Rects[id], Function, "w" + id, GUIStyle.none);
                if (id == m_Shown[0])
                    m_Returned = r;
            }
        }

        Event Frame(EventType type, Vector2 mouse)
        {
            IDList windowIDs = GUIUtility.GetInGameWindowsIDList();
            Event evt = Harness.Make(type, mouse);
            GUIUtility.SetBeginGUIArguments(evt, 0, 0, 0, windowIDs);
            GUIUtility.BeginGUI();
            GUI.BeginWindows(0, windowIDs, 0);
            GUIUtility.EndGUI(0, 0, windowIDs);

            GUIUtility.SetBeginGUIArguments(evt, 0, 1, 0, m_IDs);
            GUIUtility.BeginGUI();
            Behaviour();
            GUIUtility.EndGUI(0, 1, m_IDs);
            return evt;
        }

        void Show(params int[] ids)
        {
            m_Shown.Clear();
            m_Shown.AddRange(ids);
        }

        void ThreeWindows()
        {
            m_Rects[1] = new Rect(0, 0, 50, 50);
            m_Rects[2] = new Rect(100, 0, 50, 50);
            m_Rects[3] = new Rect(200, 0, 50, 50);
            Show(1, 2, 3);
            Frame(EventType.Layout, Vector2.zero);
            m_Runs.Clear();
        }

        static int Depth(int id)
        {
            return ((GUI.WindowRecord)GUI.inGameWindows.table[id]).depth;
        }

        [Test]
        public void NewWindowsQueueUpBehindTheOthers()
        {
            ThreeWindows();
            Assert.AreEqual(0, Depth(1));
            Assert.AreEqual(1, Depth(2));
            Assert.AreEqual(2, Depth(3));
            Assert.IsTrue(GUI.windowOrderChanged);
        }

        [Test]
        public void AMouseDownFocusesTheWindowUnderItAndBringsItToTheFront()
        {
            ThreeWindows();
            Event down = Frame(EventType.MouseDown, new Vector2(210, 10));
            Assert.AreEqual(3, GUI.focusedWindowID);
            Assert.AreEqual(0, Depth(3));
            Assert.AreEqual(1, Depth(1));
            Assert.AreEqual(2, Depth(2));
            Assert.AreEqual(new[] { "3 MouseDown" }, m_Runs.ToArray());
            Assert.AreEqual(EventType.Used, down.type);
            Assert.IsFalse(GUI.windowOrderChanged);

            m_Runs.Clear();
            GUIUtility.hotControl = 0;
            Frame(EventType.MouseDown, new Vector2(300, 300));
            Assert.AreEqual(-1, GUI.focusedWindowID);
            Assert.AreEqual(0, m_Runs.Count);
            Assert.AreEqual(0, Depth(3));
        }

        [Test]
        public void WindowsComeToTheFrontAndGoToTheBack()
        {
            ThreeWindows();
            Frame(EventType.MouseDown, new Vector2(10, 10));
            GUIUtility.hotControl = 0;
            Harness.Run(m_IDs, EventType.Layout, Vector2.zero, () =>
            {
                GUI.BringWindowToBack(1);
                Assert.AreEqual(3, Depth(1));
                GUI.BringWindowToFront(3);
                Assert.AreEqual(-1, Depth(3));
                GUI.BringWindowToFront(42);
            });
            Assert.IsTrue(GUI.windowOrderChanged);
            Assert.AreEqual(1, FakeTextLayout.Log.Count);
            Assert.AreEqual("2: GUI Error: No window with ID 42", FakeTextLayout.Log[0]);
        }

        [Test]
        public void AWindowSkippedForAFrameIsDroppedAndComesBackAtTheBack()
        {
            ThreeWindows();
            Show(1, 3);
            Frame(EventType.Layout, Vector2.zero);
            Assert.IsFalse(GUI.inGameWindows.table.ContainsKey(2));
            Assert.AreEqual(new[] { "1 Layout", "3 Layout" }, Sorted(m_Runs));

            m_Rects[2] = new Rect(100, 100, 30, 30);
            Show(1, 2, 3);
            Frame(EventType.Layout, Vector2.zero);
            GUI.WindowRecord back = (GUI.WindowRecord)GUI.inGameWindows.table[2];
            Assert.AreEqual(new Rect(100, 100, 30, 30), back.rect);
            Assert.IsTrue(back.depth >= Depth(1) && back.depth >= Depth(3));
        }

        static string[] Sorted(List<string> runs)
        {
            string[] copy = runs.ToArray();
            Array.Sort(copy, string.CompareOrdinal);
            return copy;
        }

        [Test]
        public void DraggingMovesTheWindowAndTheCallerSeesItOnce()
        {
            m_Rects[5] = new Rect(100, 50, 200, 100);
            Show(5);
            Frame(EventType.Layout, Vector2.zero);
            Frame(EventType.MouseDown, new Vector2(110, 60));
            Assert.AreNotEqual(0, GUIUtility.hotControl);
            Frame(EventType.MouseDrag, new Vector2(150, 90));
            Assert.AreEqual(new Rect(140, 80, 200, 100), m_Returned);
            Frame(EventType.MouseUp, new Vector2(150, 90));
            Assert.AreEqual(0, GUIUtility.hotControl);
            Assert.AreEqual(new Rect(100, 50, 200, 100), m_Returned);
        }

        [Test]
        public void DragWindowOutsideAWindowLogsAndLeavesTheHotControl()
        {
            GUIUtility.hotControl = 77;
            Harness.Run(m_IDs, EventType.MouseDown, new Vector2(5, 5), () => GUI.DragWindow());
            Assert.AreEqual(77, GUIUtility.hotControl);
            Assert.AreEqual(new[] { "2: Dragwindow can only be called within a window callback" }, FakeTextLayout.Log.ToArray());
        }

        [Test]
        public void RepaintDrawsFramesBackToFrontWithTheFocusedOneOn()
        {
            ThreeWindows();
            Frame(EventType.MouseDown, new Vector2(110, 10));
            GUIUtility.hotControl = 0;
            GUIStyle frame = new GUIStyle();
            m_Shown.Clear();
            Harness.Draws.Clear();
            m_Runs.Clear();
            IDList windowIDs = GUIUtility.GetInGameWindowsIDList();
            Harness.Run(m_IDs, Harness.Make(EventType.Repaint, new Vector2(10, 10)), () =>
            {
                foreach (int id in new[] { 1, 2, 3 })
                    GUI.Window(id, m_Rects[id], Function, "w" + id, frame);
            }, 0, 1);
            GUIUtility.SetBeginGUIArguments(Harness.Make(EventType.Repaint, new Vector2(10, 10)), 0, 1, 0, m_IDs);
            GUIUtility.BeginGUI();
            GUI.EndWindows(windowIDs);
            GUIUtility.EndGUI(0, 0, m_IDs);
            Assert.AreEqual(3, Harness.Draws.Count);
            Assert.AreEqual("Draw 200 0 50 50 'w3'", Harness.Draws[0]);
            Assert.AreEqual("Draw 0 0 50 50 'w1' hover", Harness.Draws[1]);
            Assert.AreEqual("Draw 100 0 50 50 'w2' on", Harness.Draws[2]);
            Assert.AreEqual(new[] { "3 Repaint", "1 Repaint", "2 Repaint" }, m_Runs.ToArray());
        }
    }
}

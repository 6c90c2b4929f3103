using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUICoreTests
{
    sealed class FocusReceiver : IKeyboardFocusReceiver
    {
        public static readonly List<string> Log = new List<string>();
        public void KeyboardFocusGained() { Log.Add("gained"); }
        public void KeyboardFocusLost() { Log.Add("lost"); }
    }

    [TestFixture]
    public class ControlIDTests
    {
        const int A = 11, B = 12, C = 13, X = 14;

        public ControlIDTests()
        {
            Harness.Reset();
        }

        static int[] Ask(IDList ids, EventType type, params int[] hints)
        {
            int[] result = new int[hints.Length];
            Harness.Run(ids, type, Vector2.zero, () =>
            {
                for (int i = 0; i < hints.Length; i++)
                    result[i] = GUIUtility.GetControlID(hints[i], FocusType.Passive);
            });
            return result;
        }

        [Test]
        public void HintsKeepTheirIDsAcrossPassesAndANewOneRenewsTheRest()
        {
            IDList ids = Harness.NewList();
            int[] first = Ask(ids, EventType.Layout, A, B, C);
            Assert.AreNotEqual(first[0], first[1]);
            Assert.AreNotEqual(first[1], first[2]);
            CollectionAssertEqual(first, Ask(ids, EventType.Repaint, A, B, C));
            int[] dropped = Ask(ids, EventType.Repaint, A, C);
            Assert.AreEqual(first[0], dropped[0]);
            Assert.AreEqual(first[2], dropped[1]);
            int[] inserted = Ask(ids, EventType.Repaint, A, X, B, C);
            Assert.AreEqual(first[0], inserted[0]);
            Assert.IsTrue(inserted[1] > first[2]);
            Assert.IsTrue(inserted[2] > inserted[1] && inserted[2] != first[1]);
            Assert.IsTrue(inserted[3] > inserted[2] && inserted[3] != first[2]);
        }

        [Test]
        public void AUsedEventGivesMinusOneToEveryRequest()
        {
            IDList ids = Harness.NewList();
            int[] used = Ask(ids, EventType.Used, A, B);
            Assert.AreEqual(-1, used[0]);
            Assert.AreEqual(-1, used[1]);
            // Nothing was taken: the first real pass still starts the list.
            int[] real = Ask(ids, EventType.Repaint, A);
            Assert.IsTrue(real[0] > 0);
        }

        static void CollectionAssertEqual(int[] expected, int[] actual)
        {
            Assert.AreEqual(string.Join(",", Array.ConvertAll(expected, i => i.ToString())),
                            string.Join(",", Array.ConvertAll(actual, i => i.ToString())));
        }

        [Test]
        public void TabSearchOverFiveSevenNineMovesEachWay()
        {
            // keyboard control, forward result, backward result
            int[][] cases = {
                new[] { 7, 9, 5 },
                new[] { 9, 5, 7 },
                new[] { 5, 7, 9 },
                new[] { 0, 5, 0 },
            };
            foreach (int[] c in cases)
            {
                foreach (int direction in new[] { 1, -1 })
                {
                    GUIUtility.Internal_SetKeyboardControl(c[0]);
                    GUIUtility.BeginTabControlSearch();
                    foreach (int id in new[] { 5, 7, 9 })
                        GUIUtility.AdvanceTabSearch(id);
                    GUIUtility.EndTabControlSearch(direction);
                    Assert.AreEqual(direction == 1 ? c[1] : c[2], GUIUtility.keyboardControl,
                                    "from " + c[0] + " direction " + direction);
                }
            }
        }

        [Test]
        public void AKeyDownPassRecordsTheFocusableControlsInTheTabSearch()
        {
            IDList ids = Harness.NewList();
            int[] order = new int[3];
            Action onGUI = () =>
            {
                order[0] = GUIUtility.GetControlID(A, FocusType.Keyboard);
                GUIUtility.GetControlID(B, FocusType.Passive);
                order[1] = GUIUtility.GetControlID(C, FocusType.Keyboard);
                order[2] = GUIUtility.GetControlID(X, FocusType.Keyboard);
            };
            Harness.Run(ids, EventType.Layout, Vector2.zero, onGUI);
            GUIUtility.Internal_SetKeyboardControl(order[1]);
            GUIUtility.BeginTabControlSearch();
            Event tab = Harness.Make(EventType.KeyDown, Vector2.zero);
            tab.keyCode = KeyCode.Tab;
            Harness.Run(ids, tab, onGUI, 0, 1);
            Assert.AreEqual(3, ids.focusOrder.Count);
            GUIUtility.EndTabControlSearch(1);
            Assert.AreEqual(order[2], GUIUtility.keyboardControl);
            // A layout pass starts the focus order afresh.
            Harness.Run(ids, EventType.Layout, Vector2.zero, onGUI);
            Assert.AreEqual(0, ids.focusOrder.Count);
        }

        [Test]
        public void TheFocusedNameOfANegativeKeyboardControlIsEmpty()
        {
            IDList ids = Harness.NewList();
            int named = 0;
            Harness.Run(ids, EventType.Repaint, Vector2.zero, () =>
            {
                GUIUtility.NameNextControl("field");
                named = GUIUtility.GetControlID(FocusType.Keyboard);
            });
            GUIUtility.Internal_SetKeyboardControl(named);
            Assert.AreEqual("field", GUIUtility.GetFocusedControlName());
            GUIUtility.Internal_SetKeyboardControl(-3);
            Assert.AreEqual("", GUIUtility.GetFocusedControlName());
        }

        [Test]
        public void AnExitWrappedInAnotherExceptionEndsTheCall()
        {
            IDList ids = Harness.NewList();
            bool after = false;
            Harness.Run(ids, EventType.Repaint, Vector2.zero, () =>
            {
                try
                {
                    GUIUtility.ExitGUI();
                }
                catch (GUIExitException e)
                {
                    throw new InvalidOperationException("wrapped", e);
                }
                after = true;
            });
            Assert.IsFalse(after);
            Assert.IsFalse(GUIUtility.insideOnGUI);
            Assert.IsNull(GUIUtility.currentIDList);
            Assert.IsFalse(GUIUtility.EndGUIFromException(null));
            Assert.IsFalse(GUIUtility.EndGUIFromException(new InvalidOperationException("plain")));
        }

        [Test]
        public void SettingTheKeyboardControlToItsValueTellsLostThenGained()
        {
            FocusReceiver.Log.Clear();
            int id = 987654;
            GUIUtility.GetStateObject(typeof(FocusReceiver), id);
            GUIUtility.Internal_SetKeyboardControl(id);
            GUIUtility.keyboardControl = id;
            Assert.AreEqual("lost,gained", string.Join(",", FocusReceiver.Log.ToArray()));
            GUIUtility.keyboardControl = 0;
            Assert.AreEqual("lost,gained,lost", string.Join(",", FocusReceiver.Log.ToArray()));
        }

        [Test]
        public void AStateObjectOfAnotherTypeIsReplaced()
        {
            int id = 876543;
            object first = GUIUtility.GetStateObject(typeof(FocusReceiver), id);
            Assert.IsTrue(ReferenceEquals(first, GUIUtility.GetStateObject(typeof(FocusReceiver), id)));
            Assert.IsTrue(ReferenceEquals(first, GUIUtility.QueryStateObject(typeof(IKeyboardFocusReceiver), id)));
            object other = GUIUtility.GetStateObject(typeof(SliderDragState), id);
            Assert.IsTrue(other is SliderDragState);
            Assert.IsNull(GUIUtility.QueryStateObject(typeof(FocusReceiver), id));
        }
    }
}

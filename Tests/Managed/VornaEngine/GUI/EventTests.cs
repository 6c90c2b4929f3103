using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using VornaEngine;
using VornaTest;

namespace VornaEngineGUITests
{
    [TestFixture]
    public class EventTests
    {
        delegate void Log(int level, IntPtr message, IntPtr context);

        static readonly List<string> Errors = new List<string>();

        [RecordedCall("VornaEngine.Debug::Internal_Log")]
        static readonly Log InternalLog = (level, message, context) => Errors.Add(level + ": " + RecordedCalls.StringAt(message));

        public EventTests()
        {
            Errors.Clear();
            Event.current = null;
            GUI.enabled = true;
            GUIUtility.hotControl = 0;
            GUIUtility.keyboardControl = 0;
            GUIClip.enabled = true;
        }

        static Event Make(EventType type)
        {
            Event evt = new Event();
            evt.type = type;
            return evt;
        }

        [Test]
        public void TheKeyStringsModifierPrefixClearsTheCharacter()
        {
            Event evt = Event.KeyboardEvent("^#a");
            Assert.AreEqual(EventType.KeyDown, evt.type);
            Assert.AreEqual(EventModifiers.Shift | EventModifiers.Control, evt.modifiers);
            Assert.AreEqual(KeyCode.A, evt.keyCode);
            Assert.AreEqual('\0', evt.character);
            Assert.AreEqual(3591, evt.GetHashCode());

            Event plain = Event.KeyboardEvent("A");
            Assert.AreEqual(97, (int)plain.keyCode);
            Assert.AreEqual('a', plain.character);
            Assert.AreEqual(EventModifiers.None, plain.modifiers);
            Assert.AreEqual(0, Errors.Count);
        }

        [Test]
        public void AKeyStringOfOnlyAPrefixLogsAndGivesNoKey()
        {
            Event evt = Event.KeyboardEvent("#");
            Assert.AreEqual(EventType.KeyDown, evt.type);
            Assert.AreEqual(EventModifiers.Shift, evt.modifiers);
            Assert.AreEqual(KeyCode.None, evt.keyCode);
            Assert.AreEqual(1, Errors.Count);
            Assert.IsTrue(Errors[0].StartsWith("2: "), Errors[0]);

            Errors.Clear();
            Event.KeyboardEvent("&nosuchkey");
            Assert.AreEqual(1, Errors.Count);
            Assert.AreEqual(EventType.KeyDown, Event.KeyboardEvent(null).type);
            Assert.AreEqual(EventModifiers.None, Event.KeyboardEvent("").modifiers);
        }

        [Test]
        public void NamedKeysGiveTheirCodesCharactersAndTheFunctionKeyFlag()
        {
            object[][] cases = {
                new object[] { "[0]", '0', 256, false }, new object[] { "[9]", '9', 265, false }, new object[] { "[.]", '.', 266, false },
                new object[] { "[/]", '/', 267, false }, new object[] { "[-]", '-', 269, false }, new object[] { "[+]", '+', 270, false },
                new object[] { "[=]", '=', 272, false }, new object[] { "equals", '=', 272, false }, new object[] { "enter", '\n', 271, false },
                new object[] { "up", '\0', 273, true }, new object[] { "Left", '\0', 276, true }, new object[] { "pgup", '\0', 280, true },
                new object[] { "page down", '\0', 281, true }, new object[] { "F15", '\0', 296, true }, new object[] { "backspace", '\0', 8, true },
                new object[] { "delete", '\0', 127, true }, new object[] { "tab", '\0', 9, false }, new object[] { "escape", '\0', 27, false },
                new object[] { "return", '\n', 13, false }, new object[] { "space", ' ', 32, false }, new object[] { "keypad5", '\0', 261, false },
            };
            foreach (object[] c in cases)
            {
                Event evt = Event.KeyboardEvent((string)c[0]);
                string name = (string)c[0];
                Assert.AreEqual((char)c[1], evt.character, name);
                Assert.AreEqual((int)c[2], (int)evt.keyCode, name);
                Assert.AreEqual((bool)c[3], evt.functionKey, name);
            }
            Assert.AreEqual(0, Errors.Count);
        }

        [Test]
        public void TheCurrentEventReadsIgnoreWhileTheGUIIsDisabled()
        {
            Event down = Make(EventType.MouseDown);
            Event.current = down;
            GUI.enabled = false;
            Assert.AreEqual(EventType.Ignore, down.type);
            Assert.IsFalse(down.isMouse);
            foreach (EventType passing in new[] { EventType.Repaint, EventType.Layout, EventType.Used })
            {
                Event evt = Make(passing);
                Event.current = evt;
                Assert.AreEqual(passing, evt.type);
            }
            // Any other event reads its own type.
            Event.current = null;
            Assert.AreEqual(EventType.MouseDown, down.type);
        }

        [Test]
        public void OutsideTheClipPointerEventsReadIgnoreAndKeysDoNot()
        {
            GUIClip.enabled = false;
            object[][] cases = {
                new object[] { EventType.MouseUp, EventType.Ignore }, new object[] { EventType.MouseDown, EventType.Ignore },
                new object[] { EventType.DragUpdated, EventType.Ignore }, new object[] { EventType.DragPerform, EventType.Ignore },
                new object[] { EventType.KeyDown, EventType.KeyDown }, new object[] { EventType.MouseDrag, EventType.MouseDrag },
            };
            foreach (object[] c in cases)
            {
                Event evt = Make((EventType)c[0]);
                Event.current = evt;
                Assert.AreEqual((EventType)c[1], evt.type, c[0].ToString());
            }
        }

        [Test]
        public void TheTypeForAControlFollowsTheHotAndKeyboardControls()
        {
            Event down = Make(EventType.MouseDown);
            Event.current = down;
            GUIClip.enabled = false;
            Assert.AreEqual(EventType.Ignore, down.GetTypeForControl(5));
            GUIUtility.hotControl = 5;
            Assert.AreEqual(EventType.MouseDown, down.GetTypeForControl(5));
            Assert.AreEqual(EventType.Ignore, down.GetTypeForControl(6));
            Event key = Make(EventType.KeyDown);
            GUIUtility.keyboardControl = 6;
            Assert.AreEqual(EventType.KeyDown, key.GetTypeForControl(6));
            Assert.AreEqual(EventType.Ignore, key.GetTypeForControl(7));
            GUI.enabled = false;
            Assert.AreEqual(EventType.Ignore, down.GetTypeForControl(5));
            Assert.AreEqual(EventType.Repaint, Make(EventType.Repaint).GetTypeForControl(1));
        }

        [Test]
        public void EqualityComparesKeysAndPointersButNeverRepaints()
        {
            Event a = Event.KeyboardEvent("^x"), b = Event.KeyboardEvent("^x");
            Assert.IsTrue(a.Equals(b));
            Assert.AreEqual(a.GetHashCode(), b.GetHashCode());
            Assert.IsFalse(a.Equals(Event.KeyboardEvent("x")));
            Assert.IsFalse(a.Equals(null));
            Assert.IsFalse(a.Equals("^x"));
            Event r1 = Make(EventType.Repaint), r2 = Make(EventType.Repaint);
            Assert.IsFalse(r1.Equals(r2));
            Assert.IsTrue(r1.Equals(r1));
            Event m1 = Make(EventType.MouseDown), m2 = Make(EventType.MouseDown);
            m1.mousePosition = m2.mousePosition = new Vector2(3, 4);
            Assert.IsTrue(m1.Equals(m2));
            Assert.AreEqual(new Vector2(3, 4).GetHashCode() * 37, m1.GetHashCode());
            Assert.AreEqual(37, r1.GetHashCode());
        }

        [Test]
        public void UseOnACopyLeavesTheOriginal()
        {
            Event original = Make(EventType.MouseDown);
            original.mousePosition = new Vector2(1, 2);
            original.commandName = "Copy";
            Event copy = new Event(original);
            copy.Use();
            Assert.AreEqual(EventType.Used, copy.type);
            Assert.AreEqual(EventType.MouseDown, original.type);
            Assert.AreEqual(new Vector2(1, 2), copy.mousePosition);
            Assert.AreEqual("Copy", copy.commandName);
            copy.commandName = "Paste";
            Assert.AreEqual("Copy", original.commandName);
            copy.commandName = null;
            Assert.IsNull(copy.commandName);
            Assert.IsNull(new Event().commandName);
        }

        [Test]
        public void ModifierPropertiesAreTheirBits()
        {
            Event evt = new Event();
            evt.shift = true;
            evt.alt = true;
            evt.capsLock = true;
            evt.numeric = true;
            Assert.AreEqual(1 | 4 | 32 | 16, (int)evt.modifiers);
            evt.shift = false;
            evt.control = true;
            evt.command = true;
            Assert.AreEqual(2 | 4 | 8 | 32 | 16, (int)evt.modifiers);
            Assert.IsFalse(evt.functionKey);
            Assert.AreEqual(Vector3.up, evt.mouseRay.origin);
            Assert.AreEqual(Vector3.up, evt.mouseRay.direction);
        }

        [Test]
        public void ManyEventsWithCommandNamesAreCollectedSafely()
        {
            for (int i = 0; i < 20000; i++)
            {
                Event evt = new Event();
                evt.commandName = "Command" + i;
                new Event(evt);
            }
            GC.Collect();
            GC.WaitForPendingFinalizers();
            Event kept = new Event();
            kept.commandName = "Kept";
            Assert.AreEqual("Kept", kept.commandName);
        }
    }
}

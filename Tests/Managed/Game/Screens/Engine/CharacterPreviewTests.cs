using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class CharacterPreviewTests
{
    [Test]
    public void ADragTurnsWithinTheLimits()
    {
        string[] cases = {
            // start pitch, yaw, delta x, y -> pitch, yaw
            "0 359.8 1 0 -> 0 0.2",
            "80 10 0 50 -> 90 10",
            "350 10 0 10 -> 0 10",
            "10 10 -50 -5 -> 8 350",
            "30 0 0 -100 -> 0 0",
        };
        foreach (string c in cases)
        {
            string[] parts = c.Replace(" -> ", " ").Split(' ');
            float[] v = Array.ConvertAll(parts, p => float.Parse(p, System.Globalization.CultureInfo.InvariantCulture));
            Vector3 turned = CharacterPreview.Turn(new Vector3(v[0], v[1], 7f), new Vector2(v[2], v[3]));
            Assert.IsTrue(Mathf.Abs(turned.x - v[4]) < 1e-3f && Mathf.Abs(turned.y - v[5]) < 1e-3f && turned.z == 0f, c + " gave " + turned);
        }
    }

    static CharAttrib Record(int id, GameObject model)
    {
        DataTable d = Records.Character(id);
        if (model != null)
        {
            SlowLoader loader = Records.Component<SlowLoader>("Loader " + id);
            loader.SetDirectAsset(model.transform);
            d.loader = loader;
        }
        return CharAttrib.CreateSnapshot(d, 0);
    }

    [Test]
    public IEnumerator OneLoadRunsAtATimeAndTheNewestRequestWaits()
    {
        using (Records.Scope())
        using (LogCapture log = new LogCapture(LogType.Error))
        {
            GameObject proto = Records.Component<TestUnit>("Preview Model").gameObject;
            proto.AddComponent<CoroutineHost>();
            proto.AddComponent<Rigidbody>();
            CharacterPreview preview = Records.Component<CharacterPreview>("Preview");
            List<string> calls = new List<string>();
            Unit first = null, third = null;
            preview.Show(Record(1001, proto), u => { calls.Add("a " + (u != null)); first = u; });
            Assert.IsTrue(preview.IsLoading());
            preview.Show(Record(1002, proto), u => calls.Add("b " + (u != null)));
            preview.Show(Record(1003, proto), u => { calls.Add("c " + (u != null)); third = u; });
            Assert.AreEqual(new[] { "b False" }, calls.ToArray(), "the replaced waiting request hears at once");
            for (int frames = 0; calls.Count < 3; frames++)
            {
                Assert.IsTrue(frames < 20, "the loads did not end");
                yield return null;
            }
            Assert.AreEqual(new[] { "b False", "a True", "c True" }, calls.ToArray());
            Assert.IsTrue(first == null, "the first model was replaced and destroyed");
            Assert.IsTrue(third != null && preview.model == third && third.gameObject != proto);
            Assert.IsFalse(third.GetComponent<CoroutineHost>().enabled);
            Assert.IsTrue(third.enabled);
            Assert.IsFalse(third.rigidbody.useGravity);
            Assert.IsFalse(preview.IsLoading());

            // A record without a model resource logs and keeps the model.
            preview.Show(Record(1004, null), u => calls.Add("d " + (u != null)));
            for (int frames = 0; calls.Count < 4; frames++)
            {
                Assert.IsTrue(frames < 20, "the failed load did not end");
                yield return null;
            }
            Assert.AreEqual("d False", calls[3]);
            Assert.IsTrue(preview.model == third && !preview.IsLoading());
            Assert.AreEqual(1, log.Messages.Count);
            Assert.AreEqual(string.Format(CharacterPreview.MissingResource, "Character 1004"), log.Messages[0]);

            // A press inside the rectangle and a drag turn the model; outside, the events stay unused.
            GUIPassProbe probe = Records.Component<GUIPassProbe>("Probe");
            Rect r = new Rect(100, 100, 200, 200);
            List<bool> used = new List<bool>();
            Vector3 angles = Vector3.zero;
            third.transform.eulerAngles = new Vector3(10f, 359.8f, 0f);
            probe.Add(() =>
            {
                used.Add(GUIPassProbe.Pointer(EventType.MouseDown, 150, 150, () => preview.Draw(r)));
                used.Add(GUIPassProbe.Pointer(EventType.MouseDrag, 151, 250, () => preview.Draw(r)));
                angles = third.transform.eulerAngles;
                used.Add(GUIPassProbe.Pointer(EventType.MouseDrag, 20, 20, () => preview.Draw(r)));
                used.Add(GUIPassProbe.Pointer(EventType.MouseDown, 20, 20, () => preview.Draw(r)));
            });
            for (int frames = 0; !probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 20, "no GUI pass");
                yield return null;
            }
            Assert.AreEqual(new[] { true, true, false, false }, used.ToArray());
            Assert.IsTrue(Mathf.Abs(angles.y - 0.2f) < 1e-2f && Mathf.Abs(angles.x - 50f) < 1e-2f, "turned to " + angles);

            preview.Close();
            Assert.IsTrue(preview.model == null);
            yield return null;
            Assert.IsTrue(third == null, "closing destroys the model");
        }
    }
}

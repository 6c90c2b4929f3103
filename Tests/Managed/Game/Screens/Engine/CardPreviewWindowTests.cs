using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class CardPreviewWindowTests
{
    [Test]
    public IEnumerator TheCopyIsDrawnAsCardAndDetailUnderTheScreenScaleWhichIsRestored()
    {
        using (Records.Scope())
        {
            RecordingCardRenderer r = Records.Component<RecordingCardRenderer>("Preview Renderer");
            r.itemFrames = new CardFrameSet();
            r.itemFrames.front = new Texture2D(4, 4);
            r.itemFrames.back = new Texture2D(4, 4);
            r.layout = new CardLayout();
            CardPreviewWindow window = Records.Component<CardPreviewWindow>("Preview");
            window.enabled = false;
            window.cardRenderer = r;
            window.itemDefinition = Records.ItemDefinition(4001, 1, 2, Records.Bonus(0, 3));
            ItemCharSupporterInfo first = window.Entry();
            InvItemData copy = first.item;
            Assert.IsTrue(copy != null && copy.record == window.itemDefinition);
            Assert.IsTrue(window.Entry().item == copy, "one copy per definition");

            GUIPassProbe probe = Records.Component<GUIPassProbe>("Preview Probe");
            Matrix4x4 before = Matrix4x4.identity, after = Matrix4x4.zero;
            bool finished = false;
            probe.Add(() =>
            {
                before = GUI.matrix;
                window.Draw();
                after = GUI.matrix;
                finished = true;
            });
            for (int frames = 0; !probe.Idle; frames++)
            {
                Assert.IsTrue(frames < 20, "no GUI pass");
                yield return null;
            }
            Assert.IsTrue(finished);
            Assert.IsTrue(before == after, "the matrix is restored");
            List<RecordingCardRenderer.Call> front = r.With(r.itemFrames.front), back = r.With(r.itemFrames.back);
            Assert.AreEqual(1, front.Count);
            Assert.AreEqual(1, back.Count);
            Assert.AreEqual(window.cardPosition.x, front[0].rect.x);
            Assert.AreEqual(window.detailPosition.x, back[0].rect.x);
            Assert.IsTrue(Mathf.Abs(front[0].scaleX - Screen.width / window.referenceSize.x) < 1e-4f, "scaled to the screen");

            window.itemDefinition = null;
            Assert.IsTrue(window.Entry() == null, "nothing to preview");
        }
    }
}

using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class LabelPlacerMessageBoxTests
{
    [Test]
    public IEnumerator APressOfTheOneButtonAnswersOneAndAMessageWithoutButtonsNothing()
    {
        GameObject holder = new GameObject("Message");
        GUILabelPlacer placer = holder.AddComponent<GUILabelPlacer>();
        placer.x = 200;
        placer.y = 170;
        placer.enabled = false;
        placer.boxStyle = new GUIStyle();
        placer.centerButtonStyle = new GUIStyle();
        placer.leftButtonStyle = new GUIStyle();
        placer.rightButtonStyle = new GUIStyle();
        LabelPlacerMessageBox box = new LabelPlacerMessageBox(placer);
        ResultGuiPass pass = holder.AddComponent<ResultGuiPass>();
        Rect b = placer.centerButtonRect;
        Vector2 onButton = new Vector2(200 + b.x + b.width / 2, 170 + b.y + b.height / 2);
        List<int> answers = new List<int>();
        pass.Run(EventType.MouseDown, onButton, e => answers.Add(box.Draw("one", 1)));
        pass.Run(EventType.MouseUp, onButton, e => answers.Add(box.Draw("one", 1)));
        pass.Run(EventType.MouseDown, onButton, e => answers.Add(box.Draw("none", 7)));
        pass.Run(EventType.MouseUp, onButton, e => answers.Add(box.Draw("none", 7)));
        pass.Run(EventType.MouseUp, onButton, e => answers.Add(new LabelPlacerMessageBox(null).Draw("x", 1)));
        for (int frame = 0; frame < 600 && !pass.Idle; frame++)
            yield return null;
        Assert.AreEqual(new[] { 0, 1, 0, 0, 0 }, answers.ToArray());
        Object.DestroyImmediate(holder);
    }
}

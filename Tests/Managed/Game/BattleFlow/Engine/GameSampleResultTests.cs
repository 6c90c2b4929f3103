using System;
using System.Collections;
using System.IO;
using VornaEngine;
using VornaTest;

// The game sample's result screens level (level 5 of the sample's test run, VORNA_GAME_SAMPLE_RUN=1):
// the stage's screen won with its roulette decided, then the army battle's with the prize list
// open, each captured into the documents folder for the golden comparison.
[TestFixture]
public class GameSampleResultTests
{
    const string ResultLevel = "ResultScreens";
    public const string StageCapture = "result-stage-won.png";
    public const string FlowCapture = "result-flow-prizes.png";

    static bool SampleRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") == "1"; }
    }

    static string DocumentsFolder()
    {
        string data = Environment.GetEnvironmentVariable("XDG_DATA_HOME");
        if (string.IsNullOrEmpty(data) || data[0] != '/')
            data = Environment.GetEnvironmentVariable("HOME") + "/.local/share";
        return Path.Combine(data, "vorna");
    }

    static T Find<T>(string name) where T : Component
    {
        GameObject go = GameObject.Find(name);
        return go != null ? go.GetComponent<T>() : null;
    }

    static IEnumerator Capture(string name)
    {
        Directory.CreateDirectory(DocumentsFolder());
        string path = Path.Combine(DocumentsFolder(), name);
        File.Delete(path);
        Application.CaptureScreenshot(name);
        for (int frame = 0; frame < 120 && !File.Exists(path); frame++)
            yield return null;
        Assert.IsTrue(File.Exists(path), path);
    }

    [Test]
    public IEnumerator TheResultScreensShowTheirStatesFromTheSampleLevel()
    {
        if (!SampleRun)
            yield break;
        using (LogCapture errors = new LogCapture(LogType.Exception))
        {
            Application.LoadLevelAdditive(ResultLevel);
            BattleResultScreen stage = null;
            for (int i = 0; i < 100 && stage == null; i++)
            {
                yield return null;
                stage = Find<BattleResultScreen>("StageResult");
            }
            FlowResultScreen flow = Find<FlowResultScreen>("FlowResult");
            Assert.IsTrue(stage != null && flow != null, "both screens are in the level");
            Assert.IsTrue(stage.firstRoulette.isDecided && stage.firstRoulette.decided.extra == 50);
            Assert.AreEqual(1, stage.firstRoulette.decided.reference.kind);
            Assert.AreEqual(26, flow.secondRoulette.candidates.Length);
            Assert.AreEqual("You won ", TextOf(stage, 15, 52), "the sample's texts");
            // The paid spin's question names its price: gold, gems, both, or nothing to pay.
            RewardRoulettePanel priced = new RewardRoulettePanel();
            string[] questions = new string[4];
            int[][] prices = { new[] { 20, 0 }, new[] { 0, 10 }, new[] { 20, 5 }, new[] { 0, 0 } };
            for (int i = 0; i < prices.Length; i++)
            {
                priced.price1 = prices[i][0];
                priced.price2 = prices[i][1];
                questions[i] = stage.Roulettes.SpinQuestion(priced);
            }
            Assert.AreEqual("Spin for one of these prizes for 20 gold?|Spin for one of these prizes for 10 gems?|"
                            + "Spin for one of these prizes for 20 gold + 5 gems?|Spin for one of these prizes for nothing?",
                            string.Join("|", questions));
            Assert.IsTrue(stage.numberFont != null && stage.numberFont.HasGlyph('5'), "the digit font");
            for (int i = 0; i < 5; i++)
                yield return null;
            for (IEnumerator c = Capture(StageCapture); c.MoveNext(); )
                yield return c.Current;
            stage.enabled = false;
            flow.enabled = true;
            flow.PushDialog(null, BattleResultScreen.PrizeListId, flow.Roulettes.SpinQuestion(flow.secondRoulette), null, null);
            for (int i = 0; i < 5; i++)
                yield return null;
            for (IEnumerator c = Capture(FlowCapture); c.MoveNext(); )
                yield return c.Current;
            Assert.AreEqual(0, errors.Messages.Count, "no exception while drawing: " + string.Join("; ", errors.Messages.ToArray()));
            VornaEngine.Object.DestroyImmediate(stage.gameObject);
            VornaEngine.Object.DestroyImmediate(flow.gameObject);
        }
    }

    static string TextOf(BattleResultScreen s, int section, int index)
    {
        TextTable t = s.textSource != null ? s.textSource.GetCurrentTable() : null;
        return t != null ? t.GetSection(section).GetValue(index) : null;
    }
}

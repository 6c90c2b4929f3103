using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The store stand-in's own answer: refused by default; in the sandbox a question naming the product
// and its listed price, whose OK approves the purchase and whose Cancel cancels it.
[TestFixture]
public class StoreStandInTests
{
    sealed class Listener : IPurchaseListener
    {
        public readonly List<string> heard = new List<string>();

        public void OnProductPurchased(PurchaseNoticeRecord record) { heard.Add("bought " + record.productId); }
        public void OnPurchaseNotice2() { heard.Add("failed"); }
        public void OnPurchaseNotice3() { heard.Add("cancelled"); }
    }

    static PurchaseNoticeRecord Record(string product, string title, string price)
    {
        return new PurchaseNoticeRecord { productId = product, title = title, priceText = price, noticeText = title };
    }

    [Test]
    public void TheSandboxAsksWithProductAndPriceAndAnswersAsThePlayerDoes()
    {
        bool sandbox = GameAssets.StoreSandbox;
        IPopupPrompt prompt = QuitConfirmation.PopupQueue;
        System.Func<string, StoreStandIn.Transaction> answer = StoreStandIn.Answer;
        RecordingPrompt asked = new RecordingPrompt();
        GUINotice notice = GUINotice.GetInstance();
        try
        {
            StoreStandIn.Answer = null;
            QuitConfirmation.PopupQueue = asked;
            Listener listener = new Listener();

            GameAssets.StoreSandbox = false;
            notice.Show(Record("gems.small", "Gem pouch", "$0.99"), listener);
            Assert.AreEqual("failed", string.Join(",", listener.heard.ToArray()), "outside the sandbox the store refuses");
            Assert.AreEqual(0, asked.pushed.Count, "and asks nothing");

            GameAssets.StoreSandbox = true;
            // The player's answer to the question: OK buys, Cancel cancels; a product without a
            // listed price is not sold, and nothing is asked.
            object[] cases = {
                "$0.99", 1, "bought gems.small",
                "$0.99", 2, "cancelled",
                "", 0, "failed",
            };
            for (int i = 0; i < cases.Length; i += 3)
            {
                listener.heard.Clear();
                asked.pushed.Clear();
                string price = (string)cases[i];
                int button = (int)cases[i + 1];
                notice.Show(Record("gems.small", "Gem pouch", price), listener);
                if (button == 0)
                {
                    Assert.AreEqual(0, asked.pushed.Count, "no price, no question");
                    Assert.IsFalse(notice.IsWaiting());
                }
                else
                {
                    Assert.AreEqual(1, asked.pushed.Count);
                    object[] question = asked.pushed[0];
                    Assert.AreEqual(StoreStandIn.ConfirmationText("Gem pouch", "$0.99"), question[2]);
                    Assert.IsTrue(((string)question[2]).Contains("Gem pouch") && ((string)question[2]).Contains("$0.99"), "product and price named");
                    Assert.AreEqual(1, (int)question[4], "OK");
                    Assert.AreEqual(2, (int)question[5], "and Cancel");
                    Assert.IsTrue(notice.IsWaiting(), "the store waits for the player");
                    Assert.AreEqual(0, listener.heard.Count, "nothing is told before the answer");
                    notice.Show(Record("gems.big", "Gem chest", "$4.99"), new Listener());
                    Assert.AreEqual(1, asked.pushed.Count, "one purchase at a time");
                    Assert.IsTrue(((IPopupListener)question[0]).OnPopupButton((string)question[1], button), "the question closes");
                    Assert.IsFalse(notice.IsWaiting());
                }
                Assert.AreEqual((string)cases[i + 2], string.Join(",", listener.heard.ToArray()), "answer " + button);
            }

            listener.heard.Clear();
            QuitConfirmation.PopupQueue = null;
            notice.Show(Record("gems.small", "Gem pouch", "$0.99"), listener);
            Assert.AreEqual("failed", string.Join(",", listener.heard.ToArray()), "with nowhere to ask, nothing is sold");
        }
        finally
        {
            GameAssets.StoreSandbox = sandbox;
            QuitConfirmation.PopupQueue = prompt;
            StoreStandIn.Answer = answer;
            VornaEngine.Object.DestroyImmediate(notice.gameObject);
        }
    }
}

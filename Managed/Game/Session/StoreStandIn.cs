using System;
using System.Globalization;

// The platform store the purchase notice asks. This platform has none, so its answer is a
// setting: by default every purchase fails and nothing is charged. In the sandbox (the store's
// test environment, GameAssets.StoreSandbox) the store asks the player to confirm the product at
// its listed price and approves what is confirmed, charging nothing. Tests script other answers.
public static class StoreStandIn
{
    public enum Outcome
    {
        Completed,
        Failed,
        Cancelled,
        // Not answered yet: GUINotice.Finish hands the answer over when it comes.
        Waiting,
    }

    public sealed class Transaction
    {
        public string productId;
        public Outcome outcome;
        public bool paid;

        public Transaction(string productId, Outcome outcome, bool paid)
        {
            this.productId = productId;
            this.outcome = outcome;
            this.paid = paid;
        }

        public bool IsPaidPurchaseOf(string product)
        {
            return outcome == Outcome.Completed && paid && productId == product;
        }
    }

    public const string ConfirmTag = "StoreSandboxConfirm";
    // The sandbox store's own sheet: the product, its listed price, and that nothing is charged.
    public const string ConfirmText = "Buy {0} for {1}?\nStore sandbox: nothing is charged.";

    // A scripted answer; null leaves the answer to the store (the sandbox, or a refusal).
    public static Func<string, Transaction> Answer;

    // The store's record of the purchase of a product that a platform message reports; this
    // platform has none, so no message is honoured. Tests script other records.
    public static Func<string, Transaction> Receipt = productId => null;

    public static bool Sandbox { get { return GameAssets.StoreSandbox; } }

    public static bool ConfirmsPurchase(string productId)
    {
        Func<string, Transaction> receipt = Receipt;
        Transaction t = receipt != null ? receipt(productId) : null;
        return t != null && t.IsPaidPurchaseOf(productId);
    }

    public static Transaction Buy(string productId)
    {
        return Buy(productId, null, null);
    }

    // The title and listed price are what the sandbox's confirmation names; a product without a
    // listed price is not sold.
    public static Transaction Buy(string productId, string title, string price)
    {
        Func<string, Transaction> answer = Answer;
        if (answer != null)
            return answer(productId) ?? Refused(productId);
        if (!Sandbox || string.IsNullOrEmpty(productId) || string.IsNullOrEmpty(price))
            return Refused(productId);
        IPopupPrompt prompt = QuitConfirmation.PopupQueue;
        if (prompt == null)
            return Refused(productId);
        prompt.Push(new Confirmation(productId), ConfirmTag, ConfirmationText(string.IsNullOrEmpty(title) ? productId : title, price),
                    1, 1, 2, 1.0f, -1);
        return new Transaction(productId, Outcome.Waiting, false);
    }

    public static string ConfirmationText(string title, string price)
    {
        return string.Format(CultureInfo.InvariantCulture, ConfirmText, title, price);
    }

    static Transaction Refused(string productId)
    {
        return new Transaction(productId, Outcome.Failed, false);
    }

    // The sandbox's answer to its question: OK approves the purchase, Cancel cancels it.
    sealed class Confirmation : IPopupListener
    {
        readonly string productId;

        public Confirmation(string productId)
        {
            this.productId = productId;
        }

        public bool OnPopupButton(string tag, int button)
        {
            GUINotice notice = GUINotice.GetInstance();
            if (notice != null)
                notice.Finish(new Transaction(productId, button == 1 ? Outcome.Completed : Outcome.Cancelled, button == 1));
            return true;
        }
    }
}

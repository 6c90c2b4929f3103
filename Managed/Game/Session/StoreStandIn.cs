using System;

// The platform store the purchase notice asks. This platform has none, so its answer is a
// setting: by default every purchase fails and nothing is charged. Tests script other answers.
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

    public static Func<string, Transaction> Answer = productId => new Transaction(productId, Outcome.Failed, false);

    // The store's record of the purchase of a product that a platform message reports; this
    // platform has none, so no message is honoured. Tests script other records.
    public static Func<string, Transaction> Receipt = productId => null;

    public static bool ConfirmsPurchase(string productId)
    {
        Func<string, Transaction> receipt = Receipt;
        Transaction t = receipt != null ? receipt(productId) : null;
        return t != null && t.IsPaidPurchaseOf(productId);
    }

    public static Transaction Buy(string productId)
    {
        Func<string, Transaction> answer = Answer;
        Transaction t = answer != null ? answer(productId) : null;
        return t ?? new Transaction(productId, Outcome.Failed, false);
    }
}

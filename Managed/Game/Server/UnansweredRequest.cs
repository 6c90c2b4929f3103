using System;
using System.Collections.Generic;

// A request whose transfer failed after it was posted: the server may have applied it and lost
// its reply. The same request made again goes out as these very bytes (its session token,
// sequence and signature), which the server answers with the reply of its first application.
public sealed class UnansweredRequest
{
    public readonly int Slot;
    public readonly string Account;
    public readonly string Token;
    public readonly string Sequence;
    public readonly string Signature;
    readonly List<KeyValuePair<string, string>> fields;

    public UnansweredRequest(int slot, string account, string token, List<KeyValuePair<string, string>> fields, string sequence, string signature)
    {
        Slot = slot;
        Account = account;
        Token = token;
        this.fields = new List<KeyValuePair<string, string>>(fields);
        Sequence = sequence;
        Signature = signature;
    }

    public bool Matches(int slot, string account, List<KeyValuePair<string, string>> others)
    {
        if (slot != Slot || !string.Equals(account, Account, StringComparison.Ordinal) || others.Count != fields.Count)
            return false;
        for (int i = 0; i < fields.Count; i++)
        {
            if (!string.Equals(fields[i].Key, others[i].Key, StringComparison.Ordinal)
                || !string.Equals(fields[i].Value, others[i].Value, StringComparison.Ordinal))
                return false;
        }
        return true;
    }
}

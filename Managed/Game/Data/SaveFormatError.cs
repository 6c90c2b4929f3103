using System;

// Malformed save text; a failed conversion keeps its cause.
public class SaveFormatError : Exception
{
    public SaveFormatError(string message) : base(message)
    {
    }

    public SaveFormatError(string message, Exception cause) : base(message, cause)
    {
    }
}

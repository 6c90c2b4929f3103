using System;

public class PhpSerializerException : Exception
{
    public PhpSerializerException()
    {
    }

    public PhpSerializerException(string message) : base(message)
    {
    }

    public PhpSerializerException(string message, Exception inner) : base(message, inner)
    {
    }
}

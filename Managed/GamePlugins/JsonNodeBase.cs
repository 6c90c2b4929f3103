// The field-less base of JsonNode: its truth test of whether a value was given.
public class JsonNodeBase
{
    public static implicit operator bool(JsonNodeBase node)
    {
        return IsPresent(node);
    }

    public static bool IsPresent(object value)
    {
        return value != null;
    }
}

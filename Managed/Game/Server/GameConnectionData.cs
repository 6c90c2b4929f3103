using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// Base of the reply records: each is filled from one JSON node by its Parse. The readers below
// throw FormatException on a missing member, a short row or a value that is not a number of the
// wanted kind; the request that reads the reply turns that into its failure.
public class GameConnectionData
{
    public virtual GameConnectionData Parse(JsonNode node)
    {
        return this;
    }

    // The validity test of keyed records.
    public static bool IsObjectNode(JsonNode node)
    {
        if (node != null && node.kind == JsonNode.Kind.Object)
            return true;
        Debug.Log(ServerTexts.ObjectExpectedLine);
        return false;
    }

    // The validity test of table records.
    public static bool IsTableNode(JsonNode node)
    {
        if (node != null && node.kind == JsonNode.Kind.Array)
            return true;
        Debug.Log(ServerTexts.ArrayExpectedLine);
        return false;
    }

    public static JsonNode Member(JsonNode node, string member)
    {
        JsonNode value;
        try
        {
            value = node != null ? node.GetField(member) : null;
        }
        catch (ArgumentOutOfRangeException)
        {
            // The reader can keep a broken object's keys without their values.
            throw new FormatException("member " + member + " has no value");
        }
        if (value == null)
            throw new FormatException("member " + member + " is missing");
        return value;
    }

    public static JsonNode Cell(JsonNode row, int index)
    {
        if (row == null || row.kind != JsonNode.Kind.Array)
            throw new FormatException("a table row is not an array");
        if (index >= row.values.Count)
            throw new FormatException("a table row has no cell " + index);
        return row.values[index];
    }

    // Every element after the header row, read into one record each, in row order.
    public static List<T> ReadRows<T>(JsonNode node, Func<JsonNode, T> read)
    {
        List<T> rows = new List<T>();
        if (node == null || node.kind != JsonNode.Kind.Array)
            throw new FormatException("a table is not an array");
        for (int i = 1; i < node.values.Count; i++)
            rows.Add(read(node.values[i]));
        return rows;
    }

    public static string Text(JsonNode node)
    {
        if (node == null)
            throw new FormatException("a text is missing");
        return node.text;
    }

    public static string Cleaned(JsonNode node)
    {
        string text = Text(node);
        return text == null ? null : TextUtil.ReplaceMatches(text);
    }

    // A shown text: none for JSON null, else cleaned; filtered either way.
    public static string Shown(JsonNode node)
    {
        string text = node != null && node.kind == JsonNode.Kind.Null ? null : Cleaned(node);
        return TextCharacterFilter.Filter(text);
    }

    public static bool IsNull(JsonNode node)
    {
        return node != null && node.kind == JsonNode.Kind.Null;
    }

    public static string TextOrNone(JsonNode node)
    {
        return node != null && node.kind == JsonNode.Kind.Null ? null : Text(node);
    }

    public static int Int(JsonNode node)
    {
        return int.Parse(NumberText(node), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
    }

    public static long Long(JsonNode node)
    {
        return long.Parse(NumberText(node), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
    }

    public static uint UInt(JsonNode node)
    {
        return uint.Parse(NumberText(node), NumberStyles.None, CultureInfo.InvariantCulture);
    }

    public static float Float(JsonNode node)
    {
        float value = float.Parse(NumberText(node), NumberStyles.Float, CultureInfo.InvariantCulture);
        if (float.IsInfinity(value) || float.IsNaN(value))
            throw new FormatException("a number is out of range");
        return value;
    }

    static string NumberText(JsonNode node)
    {
        if (node == null || (node.kind != JsonNode.Kind.Number && node.kind != JsonNode.Kind.String) || node.text == null)
            throw new FormatException("a number is missing");
        return node.text;
    }
}

namespace BenchScripts
{
    public static class JsonParseBench
    {
        // The node count, so that the benchmark sees the whole tree was built.
        public static int Parse(string text)
        {
            return Count(new JsonNode(text));
        }

        static int Count(JsonNode node)
        {
            int count = 1;
            foreach (JsonNode child in node.values)
                count += Count(child);
            return count;
        }
    }
}

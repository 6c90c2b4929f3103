/*
 * Times a managed JSON parser against nlohmann::json on one generated text of about 200 KB. main
 * generates the reply, loads the scripts and prints the size and node count, and then both
 * benchmarks parse the same global string. The managed side goes through an unmanaged thunk that
 * SetUpScripts must have filled in first. The native side also walks its tree to count the nodes.
 */
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdio.h>
#include <stdlib.h>
#include <random>
#include <string>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/Mono/MonoBehaviourBindings.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

namespace
{
const ScriptTest::TestScripts kScripts = { "BenchJsonParseScripts.dll", "Benchmarks/JsonParse/Managed", "BenchScripts" };
const size_t kReplySize = 200 * 1024;
const int kDepth = 6;

typedef int (*ParseThunk)(MonoString* text, MonoException** exception);

// A server reply of the given depth: objects of short keys holding numbers, texts, flags and
// lists of records, until the text is about kReplySize long.
class ReplyGenerator
{
public:
    explicit ReplyGenerator(unsigned seed) : m_Random(seed) {}

    // The size is checked only between members, so the text ends somewhat past kReplySize, by the
    // rest of the last list and the closing brace. The numbered names keep the top-level keys
    // distinct.
    std::string Make()
    {
        std::string text = "{";
        int member = 0;
        while (text.size() < kReplySize)
        {
            if (member > 0)
                text += ',';
            text += "\"list" + std::to_string(member++) + "\":";
            Value(text, 1, true);
        }
        return text + "}";
    }

private:
    // Uniform from 0 to n - 1, both included, so n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_Random); }

    void Scalar(std::string& text)
    {
        switch (Below(4))
        {
            case 0: text += std::to_string(Below(100000)); break;
            // The two parts are joined as digits, so 12 and 7 give 12.7 and not 12.07.
            case 1: text += std::to_string(Below(1000)) + "." + std::to_string(Below(100)); break;
            case 2: text += Below(2) ? "true" : "false"; break;
            default: text += "\"name" + std::to_string(Below(10000)) + "\""; break;
        }
    }

    // Appends one value, with lists at odd depths and objects at even ones. The structure flag
    // forces a container, as for list elements, while object members without it are scalars two
    // times in three. The depth limit overrides the flag, so at depth 6 a scalar is written and
    // the recursion ends.
    void Value(std::string& text, int depth, bool structure)
    {
        if (depth >= kDepth || (!structure && Below(3) != 0))
        {
            Scalar(text);
            return;
        }
        if (depth % 2 == 1)
        {
            text += '[';
            // The count is drawn once, before the loop. The nested calls use the same generator
            // and must not change the bound.
            for (int i = 0, n = 2 + Below(4); i < n; i++)
            {
                if (i > 0)
                    text += ',';
                Value(text, depth + 1, true);
            }
            text += ']';
            return;
        }
        text += '{';
        for (int i = 0, n = 2 + Below(5); i < n; i++)
        {
            if (i > 0)
                text += ',';
            text += "\"k" + std::to_string(i) + "\":";
            Value(text, depth + 1, false);
        }
        text += '}';
    }

    std::mt19937 m_Random;
};

std::string s_Reply;
ParseThunk s_Parse = nullptr;

bool SetUpScripts()
{
    ::testing::Environment* frame = ScriptTest::AddScriptFrameEnvironment({ kScripts, nullptr, nullptr, &RegisterMonoBehaviourInternalCalls });
    // No test run is started here to call SetUp on the environment, so it is called by hand.
    frame->SetUp();
    MonoClass* bench = ScriptTest::ScriptClass("JsonParseBench");
    // Failed assertions inside SetUp are recorded by the test library and not returned, hence the
    // question to HasFailure.
    if (::testing::Test::HasFailure() || bench == nullptr)
        return false;
    MonoMethod* parse = mono_class_get_method_from_name(bench, "Parse", 1);
    if (parse == nullptr)
        return false;
    s_Parse = reinterpret_cast<ParseThunk>(mono_method_get_unmanaged_thunk(parse));
    return true;
}

// Counts the value itself and everything below it, but not the keys: {"a":[1,2]} gives 4, for the
// object, the list and the two numbers.
size_t CountNodes(const nlohmann::json& value)
{
    size_t count = 1;
    if (value.is_structured())
        for (const nlohmann::json& child : value)
            count += CountNodes(child);
    return count;
}

void BM_JsonNodeParse(benchmark::State& state)
{
    MonoString* text = mono_string_new(mono_domain_get(), s_Reply.c_str());
    // A pinned handle keeps the string alive and in place while parsing triggers collections, so
    // the raw pointer stays valid until the handle is freed after the loop.
    uint32_t handle = mono_gchandle_new(reinterpret_cast<MonoObject*>(text), true);
    for (auto _ : state)
    {
        MonoException* exception = nullptr;
        int nodes = s_Parse(text, &exception);
        // The reply is an object with many members, so a count of 1 or less cannot be a full
        // parse.
        if (exception != nullptr || nodes <= 1)
            state.SkipWithError("the managed parse failed");
        benchmark::DoNotOptimize(nodes);
    }
    mono_gchandle_free(handle);
}

void BM_NlohmannParse(benchmark::State& state)
{
    for (auto _ : state)
    {
        // The tree is destroyed at the end of each iteration, so freeing it is part of the
        // measured time.
        nlohmann::json value = nlohmann::json::parse(s_Reply);
        benchmark::DoNotOptimize(CountNodes(value));
    }
}

BENCHMARK(BM_JsonNodeParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    // The last argument of 0 leaves a value already set in the environment as it is.
    setenv("VORNA_BUILD_DIR", VORNA_BENCH_BUILD_DIR, 0);
    s_Reply = ReplyGenerator(65).Make();
    if (!SetUpScripts())
    {
        fprintf(stderr, "bench_json_parse: the plugin scripts could not be loaded\n");
        return 1;
    }
    // This extra parse comes before any timing, and it throws if the generated text is not valid
    // JSON.
    printf("reply: %zu bytes, %zu nodes\n", s_Reply.size(), CountNodes(nlohmann::json::parse(s_Reply)));
    return RunBenchmarksWithRatios(argc, argv, { { "JsonNode parse / nlohmann parse", "BM_JsonNodeParse", "BM_NlohmannParse", 3.0 } });
}

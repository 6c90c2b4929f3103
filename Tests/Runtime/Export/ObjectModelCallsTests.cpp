#include <string>

#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;

namespace
{
class ObjectModelCallsTest : public ObjectModelTest
{
};

TEST_F(ObjectModelCallsTest, EveryObjectModelCallIsBuilt)
{
    const std::string families[] = { "ObjectComponent", "GameObject", "Transform", "Behaviour", "TextAsset" };
    int calls = 0;
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        const InternalCallEntry& entry = kInternalCallTable[i];
        bool inFamilies = false;
        for (const std::string& family : families)
            inFamilies = inFamilies || family == entry.family;
        if (!inFamilies)
            continue;
        calls++;
        EXPECT_TRUE(entry.bound) << entry.name;
    }
    EXPECT_EQ(134, calls);
    Vorna::GameObject* gameObject = NewActive("Sampler");
    // Without a clip to sample.
    EXPECT_EQ("System.NullReferenceException|", On("OnGameObject", Wrap(gameObject), "SampleAnimation"));
}
} // namespace

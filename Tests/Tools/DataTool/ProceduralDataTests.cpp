/*
 * Exercises substance archives, procedural materials and procedural textures, from JSON source
 * through build and dump to loading in the runtime. Uploads are observed by putting
 * UploadCountingDevice in as the global graphics device before a texture loads, and checking the
 * list of events it gathers. Other tests cover the corrections made to stored values, the copy
 * made for a renderer, and files whose sizes or bytes have been damaged.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GfxDevice/NullGfxDevice.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// Counts the device's 2D uploads and texture deletions while it is the global device.
class UploadCountingDevice : public NullGfxDevice
{
public:
    // The old device is remembered in the initialiser, before the body replaces it. It may be
    // null, which is why IsGfxDevice is asked before GetGfxDevice gives a reference.
    UploadCountingDevice() : m_Previous(IsGfxDevice() ? &GetGfxDevice() : nullptr) { SetGfxDevice(this); }
    // Puts the earlier device back, so an instance must outlive the textures loaded under it, or
    // their deletion will not be recorded here.
    ~UploadCountingDevice() override { SetGfxDevice(m_Previous); }
    void UploadTexture2D(TextureID texture, TextureDimension dimension, const uint8_t* data, int size, int width, int height, int format,
                         int mipCount, uint32_t flags, int skipMipLevels) override
    {
        events.push_back("upload " + std::to_string(width) + "x" + std::to_string(height) + " format " + std::to_string(format) + " mips " +
                         std::to_string(mipCount) + " bytes " + std::to_string(size));
        NullGfxDevice::UploadTexture2D(texture, dimension, data, size, width, height, format, mipCount, flags, skipMipLevels);
    }
    void DeleteTexture(TextureID texture) override
    {
        events.push_back("delete");
        NullGfxDevice::DeleteTexture(texture);
    }
    // Uploads and deletions share one list in the order they happened, so a test can check the
    // sequence as well as the number.
    std::vector<std::string> events;

private:
    GfxDevice* m_Previous;
};

// The byte count is separate from the side and level count, so a caller can give data that does
// not match the declared size.
Json BakedTexture(int side, int mips, size_t bytes, int format)
{
    Json fields;
    fields["m_Name"] = "Baked";
    fields["m_SubstanceMaterial"] = nullptr;
    // This is larger than 32 bits can hold, so a reader that cut it short would be noticed.
    fields["m_SubstanceTextureUID"] = 12345678901234ull;
    fields["Type"] = 2;
    fields["AlphaSource"] = 1;
    fields["Format"] = format;
    fields["m_TextureParameters"] = Json{ { "width", side }, { "height", side }, { "mipLevels", mips }, { "textureFormat", 4 } };
    fields["m_BakedData"] = Json(std::vector<int>(bytes, 7));
    fields["m_BakedParameters"] = Json{ { "width", side }, { "height", side }, { "mipLevels", mips }, { "textureFormat", 4 } };
    return Json{ { "name", "Baked" }, { "class", "ProceduralTexture" }, { "path", 3 }, { "fields", fields } };
}

Json ProceduralSource(int format)
{
    Json archive = Json::parse(R"({"m_Name": "Package", "m_PackageData": [1, 2, 3, 4, 5]})");
    // Holds values meant to be corrected: flags of 4, and a texture list that is out of order and
    // has 3 twice.
    Json input = Json::parse(R"({"name": "noise", "group": "", "type": 4,
        "value": {"scalar[0]": 0.5, "scalar[1]": 0, "scalar[2]": 0, "scalar[3]": 1, "texture": null},
        "internalType": 3, "internalIndex": 7, "internalIdentifier": 99, "minimum": -1, "maximum": 2, "step": 0.25, "flags": 4,
        "alteredTexturesUID": [3, 1, 3], "enumValues": [{"value": 2, "text": "two"}]})");
    Json second = input;
    second["name"] = "other";
    second["flags"] = 1;
    second["alteredTexturesUID"] = Json::array();
    second["enumValues"] = Json::array();
    Json material = Json::parse(R"({"m_Name": "Procedural", "m_Shader": null, "m_Width": 10, "m_Height": 11, "m_Flags": 255,
        "m_AnimationUpdateRate": 7})");
    material["m_SubstancePackage"] = "Package";
    material["m_Textures"] = Json::array({ "Baked" });
    material["m_Inputs"] = Json::array({ input, second });
    Json source;
    // The texture's 16 bytes are exactly one 2 by 2 level at 4 bytes a pixel. The material refers
    // to the other two objects by name.
    source["objects"] = Json::array({ Json{ { "name", "Package" }, { "class", "SubstanceArchive" }, { "path", 1 }, { "fields", archive } },
                                      Json{ { "name", "Procedural" }, { "class", "ProceduralMaterial" }, { "path", 2 }, { "fields", material } },
                                      BakedTexture(2, 1, 16, format) });
    return source;
}

class ProceduralDataTests : public DataToolFolderTest
{
};
} // namespace

TEST_F(ProceduralDataTests, BuildDumpBuildKeepsTheThreeClassesWithTheReadCorrections)
{
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ ProceduralSource(5) });
    const Json dumped = DataFileDumper::Dump(Write("procedural.assets", first));
    const Json& archive = dumped["objects"][0]["fields"];
    const Json& material = dumped["objects"][1]["fields"];
    const Json& texture = dumped["objects"][2]["fields"];
    EXPECT_EQ(Json::parse("[1, 2, 3, 4, 5]"), archive["m_PackageData"]);
    // The source was built with format 5, which is corrected to 0; the second build at the end of
    // this test shows that 1 is kept.
    EXPECT_EQ(0, texture["Format"]);
    EXPECT_EQ(12345678901234ull, texture["m_SubstanceTextureUID"].get<UInt64>());
    // Both inputs gain the bit 0x08. The first loses its 0x04, so 4 becomes 8, while the second
    // keeps its 0x01, so 1 becomes 9.
    EXPECT_EQ(0x08, material["m_Inputs"][0]["flags"]);
    EXPECT_EQ(0x09, material["m_Inputs"][1]["flags"]);
    // The source list was 3, 1, 3; it comes back sorted and without the duplicate.
    EXPECT_EQ(Json::parse("[1, 3]"), material["m_Inputs"][0]["alteredTexturesUID"]);
    EXPECT_EQ("two", material["m_Inputs"][0]["enumValues"][0]["text"]);
    EXPECT_EQ(255, material["m_Flags"]);
    // The second build starts from corrected values, so equal bytes mean that the first build had
    // already stored them corrected and that correcting them again changes nothing.
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));
    EXPECT_EQ(0u, log.Size());

    const Json kept = DataFileDumper::Dump(Write("format1.assets", BuildSources({ ProceduralSource(1) })));
    EXPECT_EQ(1, kept["objects"][2]["fields"]["Format"]);
}

TEST_F(ProceduralDataTests, ACopyForARendererKeepsTheInputsAndChangesTheFlags)
{
    const std::string path = Write("copy.assets", BuildSources({ ProceduralSource(0) }));
    PathNamePersistentManager manager;
    ProceduralMaterial* material = PPtr<ProceduralMaterial>(manager.InstanceIDForPathAndPathID(path, 2)).Resolve();
    ASSERT_NE(nullptr, material);
    EXPECT_EQ(7, material->GetAnimationUpdateRate());
    // Any object stands for the renderer that owns the copy.
    SubstanceArchive* owner = PPtr<SubstanceArchive>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
    ASSERT_NE(nullptr, owner);
    // The copy gets its own name, flags and update rate, while its package and textures are the
    // very same objects as the original's.
    Vorna::Material* copy = Vorna::Material::InstantiateForRenderer(material, owner, true);
    ASSERT_NE(nullptr, copy);
    // The static_cast that follows is valid only if this holds, so the test stops here when it
    // does not.
    ASSERT_TRUE(copy->DerivesFromClassID(ProceduralMaterial::GetClassIDStatic()));
    ProceduralMaterial* procedural = static_cast<ProceduralMaterial*>(copy);
    EXPECT_STREQ("Procedural (Instance)", copy->GetName());
    // The loaded flags were 255, or 0xFF; the copy lacks the bits 0x02 and 0x20, which leaves
    // 0xDD.
    EXPECT_EQ(0xDDu, procedural->GetFlags());
    // The update rate of 7 checked on the original does not carry over.
    EXPECT_EQ(42, procedural->GetAnimationUpdateRate());
    EXPECT_EQ(10, procedural->GetWidth());
    ASSERT_EQ(2u, procedural->GetInputs().size());
    EXPECT_EQ("noise", procedural->GetInputs()[0].name);
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    EXPECT_EQ((std::set<UInt32>{ 1, 3 }), procedural->GetInputs()[0].alteredTexturesUID);
    EXPECT_EQ("two", procedural->GetInputs()[0].enumValues[0].text);
    ASSERT_EQ(1u, procedural->GetTextures().size());
    EXPECT_EQ(material->GetTextures()[0], procedural->GetTextures()[0]);
    EXPECT_EQ(material->GetSubstancePackage(), procedural->GetSubstancePackage());
    EXPECT_EQ(owner->GetInstanceID(), copy->GetOwnerInstanceID());
    DestroySingleObject(copy);
    DestroySingleObject(material);
    DestroySingleObject(owner);
}

TEST_F(ProceduralDataTests, ABakedTextureUploadsOnceAndAReloadReadsItFromDiskAgain)
{
    // The levels run from 256 down to 1 and have 65536 + 16384 + 4096 + 1024 + 256 + 64 + 16 + 4 +
    // 1 = 87381 pixels, times 4 bytes each.
    const size_t chain = 349524; // 256 x 256 RGBA32, nine levels
    Json source;
    source["objects"] = Json::array({ BakedTexture(256, 9, chain, 0) });
    const std::string path = Write("baked.assets", BuildSources({ source }));
    // The device has to be in place before Resolve, because loading the texture is what triggers
    // the upload.
    UploadCountingDevice device;
    PathNamePersistentManager manager;
    ProceduralTexture* texture = PPtr<ProceduralTexture>(manager.InstanceIDForPathAndPathID(path, 3)).Resolve();
    ASSERT_NE(nullptr, texture);
    const std::string upload = "upload 256x256 format 4 mips 9 bytes 349524";
    EXPECT_EQ(std::vector<std::string>{ upload }, device.events);
    // The pixel data is dropped from memory once uploaded. The data width is then 0 while the
    // height still reads 256, and the checks below hold both to that.
    EXPECT_TRUE(texture->GetBakedData().empty());
    EXPECT_EQ(0, texture->GetDataWidth());
    EXPECT_EQ(256, texture->GetDataHeight());
    EXPECT_EQ(ProceduralTexture::kFlagUploaded | ProceduralTexture::kFlagUploadedCompanion, texture->GetStateFlags());
    EXPECT_TRUE(texture->HasMipMap());
    EXPECT_EQ(2, texture->GetDimension());

    // Nothing is left in memory to upload, so the full 349524 bytes in the second upload must have
    // been read from the file again. The old texture is deleted first.
    texture->ReloadToGfxDevice();
    EXPECT_EQ((std::vector<std::string>{ upload, "delete", upload }), device.events);
    EXPECT_TRUE(texture->GetBakedData().empty());
    EXPECT_EQ(256, texture->GetDataHeight());
    DestroySingleObject(texture);
    EXPECT_EQ("delete", device.events.back());
}

TEST_F(ProceduralDataTests, ShortBakedDataIsRefusedWithoutAnUpload)
{
    struct Case
    {
        int side, mips;
        size_t bytes;
    };
    // A 4 by 4 texture has three levels, 64 + 16 + 4 = 84 bytes, so 83 is one short. The other two
    // have bytes to spare and fail on the level count: four is more than a side of 4 allows, and
    // zero is none at all.
    const Case cases[] = { { 4, 3, 83 }, { 4, 4, 100 }, { 4, 0, 100 } };
    int file = 0;
    for (const Case& c : cases)
    {
        Json source;
        source["objects"] = Json::array({ BakedTexture(c.side, c.mips, c.bytes, 0) });
        const std::string path = Write("short" + std::to_string(file++) + ".assets", BuildSources({ source }));
        UploadCountingDevice device;
        // Created after the file is built, so the single message expected below comes from loading
        // it.
        LogRecorder log;
        PathNamePersistentManager manager;
        ProceduralTexture* texture = PPtr<ProceduralTexture>(manager.InstanceIDForPathAndPathID(path, 3)).Resolve();
        // The texture object itself still loads; it is only its data that is refused, which leaves
        // no upload and no state flags.
        ASSERT_NE(nullptr, texture);
        EXPECT_TRUE(device.events.empty()) << c.bytes;
        ASSERT_EQ(1u, log.Size()) << c.bytes;
        EXPECT_NE(std::string::npos, log.Entries()[0].message.find("Procedural texture \"Baked\" has " + std::to_string(c.bytes) + " bytes"));
        EXPECT_EQ(0, texture->GetStateFlags());
        DestroySingleObject(texture);
    }
}

TEST_F(ProceduralDataTests, AnInputCountPastTheDataIsRefusedBeforeAnythingIsMade)
{
    std::vector<UInt8> bytes = BuildSources({ ProceduralSource(0) });
    // The count of 2 inputs, then the length 5 and the letters of the first input's name, with
    // numbers stored lowest byte first. Including the name keeps the search from stopping at some
    // other 2 in the file.
    const std::vector<UInt8> pattern = { 2, 0, 0, 0, 5, 0, 0, 0, 'n', 'o', 'i', 's', 'e' };
    std::vector<UInt8>::iterator found = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    ASSERT_NE(bytes.end(), found);
    // Five inputs need more bytes than are left, though not five bytes more.
    found[0] = 5;
    const std::string path = Write("counts.assets", bytes);
    LogRecorder log;
    PathNamePersistentManager manager;
    ProceduralMaterial* material = PPtr<ProceduralMaterial>(manager.InstanceIDForPathAndPathID(path, 2)).Resolve();
    EXPECT_GT(log.Size(), 0u);
    ASSERT_NE(nullptr, material);
    // The whole list is dropped, even though the first two inputs are intact and could have been
    // read.
    EXPECT_TRUE(material->GetInputs().empty());
    DestroySingleObject(material);
}

TEST_F(ProceduralDataTests, DamagedFilesLoadOrFailWithoutACrash)
{
    const std::vector<UInt8> good = BuildSources({ ProceduralSource(0) });
    const UInt32 dataOffset = ((UInt32)good[12] << 24) | ((UInt32)good[13] << 16) | ((UInt32)good[14] << 8) | good[15];
    std::mt19937 random(64);
    // Stands outside the loop so that damaged textures upload to a device that only records them;
    // the events are not examined.
    UploadCountingDevice device;
    for (int iteration = 0; iteration < 150; iteration++)
    {
        std::vector<UInt8> bytes = good;
        for (int flips = 1 + random() % 4; flips > 0; flips--)
        {
            const size_t at = dataOffset + random() % (bytes.size() - dataOffset);
            bytes[at] = random() % 2 ? (UInt8)random() : (UInt8)(bytes[at] ^ 0x80);
        }
        const std::string path = Write("damaged" + std::to_string(iteration) + ".assets", bytes);
        LogRecorder log;
        PathNamePersistentManager manager;
        // Each of the three objects is loaded as a plain Object and destroyed at once, whether or
        // not its siblings loaded. There is no expectation here, because finishing the loop is the
        // result being tested.
        for (SInt32 pathID = 1; pathID <= 3; ++pathID)
        {
            Object* object = PPtr<Object>(manager.InstanceIDForPathAndPathID(path, pathID)).Resolve();
            if (object != nullptr)
                DestroySingleObject(object);
        }
    }
}

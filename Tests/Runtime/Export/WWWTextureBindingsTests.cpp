/*
 * Checks what scripts get when they ask a download for its texture, in the finished, unfinished
 * and disposed states. The fixture reads a PNG, has a local HTTP peer serve it, and puts the
 * native download into a managed WWW object by writing its pointer field. The tests then call
 * script methods on that object and compare size, format and pixels with a direct native decode of
 * the same bytes. The fixture holds the download references, handles and textures until TearDown,
 * which lets go of them in that order.
 */
#include "Runtime/Export/WWWCachingBindings.h"

#include <string>
#include <vector>

#include "PlatformDependent/iPhonePlayer/WWW/iPhoneWWW.h"
#include "Runtime/GfxDevice/Types/TextureFormat.h"
#include "Runtime/Graphics/ImageConversion/ImageConversion.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/WWW/WWW.h"
#include "Tests/Platform/Foundation/HttpTestPeer.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

using namespace ExportTest;

namespace
{
std::string Hex(const std::string& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Reading the bytes as unsigned keeps the table index in range: 0x89, the first byte of a PNG,
    // gives the digits 8 and 9, where a signed char would shift to a negative index.
    for (unsigned char c : bytes)
        hex += { kDigits[c >> 4], kDigits[c & 15] };
    return hex;
}

// Copies width * height * bytes per pixel, which fits uncompressed formats only: 32 * 32 * 4 =
// 4096 bytes for ARGB32. A missing texture or missing pixel data gives an empty vector.
std::vector<uint8_t> Pixels(Texture2D* texture)
{
    if (texture == nullptr || texture->GetRawImageData() == nullptr)
        return {};
    const uint8_t* data = texture->GetRawImageData();
    return std::vector<uint8_t>(data, data + size_t(texture->GetDataWidth()) * size_t(texture->GetDataHeight()) *
                                              size_t(GetBytesPerPixel(texture->GetTextureFormat())));
}

class WWWTextureTest : public ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        InstallIPhoneWWW();
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on
        // having the picture.
        ASSERT_TRUE(ReadStringFromFile(&m_PNG, TestSourceFolder() + "/Tests/Runtime/Graphics/ImageConversion/Fixtures/pngsuite/basn2c08.png"));
    }
    void TearDown() override
    {
        // The wrappers let go of their downloads before their finalizers can run.
        MonoClassField* field = mono_class_get_field_from_name(EngineClass("WWW"), "nativeRequest");
        for (uint32_t handle : m_Handles)
        {
            MonoObject* managed = mono_gchandle_get_target(handle);
            WWW* www = nullptr;
            mono_field_get_value(managed, field, &www);
            // A null field means the wrapper no longer holds a download, so there is no reference
            // to give back.
            if (www != nullptr)
                www->Release();
            void* none = nullptr;
            // Clearing the field keeps a later finalizer from releasing the same download again.
            // It comes before the handle is freed, because until then the object cannot be
            // collected.
            mono_field_set_value(managed, field, &none);
            mono_gchandle_free(handle);
        }
        for (Texture2D* texture : m_Textures)
            DestroySingleObject(texture);
        ObjectModelTest::TearDown();
    }

    // A script's WWW of the URL; finished is whether to wait for the end.
    MonoObject* Download(const std::string& url, bool finished)
    {
        WWW* www = CreateWWW(url.c_str(), nullptr, -1, WWWHeaders(), false, false, 0);
        // This reference belongs to the pointer stored in nativeRequest below; TearDown reads the
        // field back and releases it.
        www->Retain();
        if (finished)
        {
            // Waits by running the main loop. A download that never ends is reported, but still
            // gets its wrapper, so TearDown can release it.
            EXPECT_TRUE(HttpTestPeer::RunMainLoopUntil([www] { return www->IsDone(); })) << url;
        }
        // Allocates without running a managed constructor, so the object holds just the download
        // made above.
        MonoObject* managed = mono_object_new(mono_domain_get(), EngineClass("WWW"));
        mono_field_set_value(managed, mono_class_get_field_from_name(EngineClass("WWW"), "nativeRequest"), &www);
        // The pinned handle keeps the object alive and at its address while native code holds the
        // bare pointer.
        m_Handles.push_back(mono_gchandle_new(managed, true));
        return managed;
    }
    // The picture travels in the URL as hex digits, and the download has ended when this returns.
    MonoObject* PNGDownload() { return Download(HttpTestPeer::Url(HttpTestPeer::UniquePath("text") + "?hex=" + Hex(m_PNG)), true); }

    // Pass each texture through once only: TearDown destroys every entry of the list.
    Texture2D* Kept(Texture2D* texture)
    {
        if (texture != nullptr)
            m_Textures.push_back(texture);
        return texture;
    }
    Texture2D* TextureOf(MonoObject* wrapper) { return Kept(ScriptingWrapperToObject<Texture2D>(wrapper)); }

    static MonoObject* Run(const char* method, std::initializer_list<void*> arguments)
    {
        std::vector<void*> list(arguments);
        MonoException* exception = nullptr;
        MonoObject* result = CallStaticMonoMethodOfClass(ScriptClass("WWWTextureCalls"), method, list.data(), &exception);
        // The tests that expect an exception get it as text in the result, so one that arrives
        // here is a failure.
        EXPECT_EQ(nullptr, exception) << method;
        return result;
    }

    std::vector<uint8_t> Decoded()
    {
        Texture2D* texture = Kept(CreateTexture2DObject());
        EXPECT_TRUE(DecodePNGIntoTexture(*texture, reinterpret_cast<const uint8_t*>(m_PNG.data()), m_PNG.size()));
        return Pixels(texture);
    }

    std::string m_PNG;
    std::vector<uint32_t> m_Handles;
    std::vector<Texture2D*> m_Textures;
};
} // namespace

TEST_F(WWWTextureTest, AFinishedPNGDownloadGivesItsPictureAndAnUnfinishedOneTheQuestionMark)
{
    MonoObject* finished = PNGDownload();
    MonoObject* unfinished = Download(HttpTestPeer::Url(HttpTestPeer::UniquePath("silent")), false);
    for (bool nonReadable : { false, true })
    {
        MonoBoolean flag = nonReadable;
        Texture2D* texture = TextureOf(Run("Texture", { finished, &flag }));
        ASSERT_NE(nullptr, texture);
        EXPECT_EQ(32, texture->GetDataWidth());
        EXPECT_EQ(32, texture->GetDataHeight());
        EXPECT_EQ(kTexFormatARGB32, texture->GetTextureFormat());
        EXPECT_EQ(!nonReadable, texture->IsReadable());
        // Pixels are compared only where the texture is meant to stay readable.
        if (!nonReadable)
        {
            EXPECT_EQ(Decoded(), Pixels(texture));
        }

        Texture2D* placeholder = TextureOf(Run("Texture", { unfinished, &flag }));
        ASSERT_NE(nullptr, placeholder);
        EXPECT_EQ(8, placeholder->GetDataWidth());
        EXPECT_EQ(8, placeholder->GetDataHeight());
        EXPECT_EQ(kTexFormatRGB24, placeholder->GetTextureFormat());
        if (!nonReadable)
        {
            // The placeholder is 8 * 8 pixels of 3 bytes, 192 in all.
            EXPECT_EQ(std::vector<uint8_t>(GetFallbackImageRGB24(), GetFallbackImageRGB24() + 192), Pixels(placeholder));
        }
    }
}

TEST_F(WWWTextureTest, LoadingIntoATextureWaitsForTheEndAndDecodesUncompressed)
{
    Texture2D* texture = Kept(CreateTexture2DObject());
    // Starting as a 4 by 4 DXT5 texture makes both outcomes visible: an unfinished download leaves
    // the format alone, while a finished one replaces it with ARGB32 and does not compress again.
    ASSERT_TRUE(texture->InitTexture(4, 4, kTexFormatDXT5, 0, 1));
    MonoObject* wrapper = ObjectToScriptingObject(texture);

    Run("LoadInto", { Download(HttpTestPeer::Url(HttpTestPeer::UniquePath("silent")), false), wrapper });
    EXPECT_EQ(kTexFormatDXT5, texture->GetTextureFormat());

    Run("LoadInto", { PNGDownload(), wrapper });
    EXPECT_EQ(kTexFormatARGB32, texture->GetTextureFormat());
    EXPECT_TRUE(texture->IsReadable());
    EXPECT_EQ(Decoded(), Pixels(texture));

    EXPECT_EQ("System.NullReferenceException|", Text(Run("LoadIntoNothing", { PNGDownload() })));
}

TEST_F(WWWTextureTest, TheTextureCallsOfADisposedDownloadRefuse)
{
    Texture2D* texture = Kept(CreateTexture2DObject());
    const std::string disposed = "System.NullReferenceException|WWW class has already been disposed.";
    // One line for each of three calls. The download had finished before it was disposed, so the
    // refusal cannot come from missing data.
    EXPECT_EQ(disposed + "\n" + disposed + "\n" + disposed,
              Text(Run("AfterDispose", { PNGDownload(), ObjectToScriptingObject(texture) })));
}

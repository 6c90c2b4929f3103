/*
 * Covers shader assets, the name mapper and materials on the recording device, without drawing.
 * Shaders are made from short texts, given to the mapper by name where lookup matters, and used
 * through materials whose queue, saved properties and property sheet are then compared. Messages
 * for unusable texts are read from captured standard output, parse errors from the log recorder.
 * Several tests change global state such as the colour space or the LOD limit and set it again
 * before they end.
 */
#include <gtest/gtest.h>

#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include <functional>
#include <random>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Shaders/Assets/CGProgram.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderRuntimeHooks.h"
#include "Runtime/Shaders/SubShader.h"
#include "Tests/Runtime/Shaders/Assets/ShaderAssetTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// The common working text. Its Transparent tag gives render queue 3000, and it declares one
// colour, one float with default 0.5 and one texture, values that many tests below count on.
const char kFixedColorShader[] =
    "Shader \"Test/Fixed\" {\n"
    "Properties { _Color (\"Main Color\", Color) = (1,0.5,0.25,1) _Shininess (\"Shine\", Float) = 0.5 _MainTex (\"Base\", 2D) = \"white\" {} }\n"
    "SubShader { Tags { \"Queue\" = \"Transparent\" } Pass { SetTexture[_MainTex] { constantColor [_Color] combine texture * constant } } }\n"
    "}\n";

// The extra text goes after the subshader and inside the shader's braces, which is where a
// Fallback line belongs.
std::string NamedShader(const std::string& name, const std::string& extra = std::string())
{
    return "Shader \"" + name + "\" { SubShader { Pass { Color (1,1,1,1) } } " + extra + "}";
}

std::string Printed(const std::function<void()>& call)
{
    // Google Test allows one stdout capture at a time, so the call passed in must not start its
    // own.
    testing::internal::CaptureStdout();
    call();
    return testing::internal::GetCapturedStdout();
}

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}
} // namespace

TEST_F(ShaderAssetTest, TheErrorShaderComesFromTheDefaultTextAndTheDefaultObjectIsHidden)
{
    Lumaform::IntShader* error = Shader::GetErrorShader();
    ASSERT_NE(nullptr, error);
    ASSERT_EQ(1, error->GetSubShaderCount());
    EXPECT_EQ(1, error->GetSubShader(0).GetPassCount());
    Shader* fallback = Shader::GetDefault();
    EXPECT_EQ(fallback, Shader::GetDefault());
    // 13 is 1 + 4 + 8, the full set of flags that makes the mapper rank a shader as hidden.
    EXPECT_EQ(13, fallback->GetHideFlags());
    // The default object hands out the error shader as its compiled form, which is why it does not
    // count as supported.
    EXPECT_EQ(error, fallback->GetCompiledShader());
    EXPECT_FALSE(fallback->IsSupported());
}

TEST_F(ShaderAssetTest, GetNameIsTheDeclaredNameNotTheAssetName)
{
    Shader* shader = MakeUnparsedShader(kFixedColorShader);
    // The asset name is set before the text is parsed, through the base class, so that the two
    // names differ and GetName has to choose the declared one.
    shader->NamedObject::SetName("asset file name");
    shader->AwakeAfterLoad(kDidLoadFromDisk);
    EXPECT_STREQ("Test/Fixed", shader->GetName());
    EXPECT_EQ("Test/Fixed", shader->GetDeclaredName());
    EXPECT_TRUE(shader->IsSupported());
    EXPECT_EQ(3000, shader->GetRenderQueue());
}

TEST_F(ShaderAssetTest, UnusableTextPrintsUnsupportedAndMaterialsFallBackToTheErrorShader)
{
    // Starting from a text that works shows that the old compiled form is dropped when the new
    // text fails, not kept in use.
    Shader* shader = MakeShader(kFixedColorShader);
    bool result = true;
    std::string printed = Printed([&] { result = shader->SetScript(ScriptText("Shader \"Broken/One\" { SubShader { Pass { Bogus } } }")); });
    EXPECT_FALSE(result);
    EXPECT_FALSE(shader->IsSupported());
    EXPECT_EQ(Shader::GetErrorShader(), shader->GetCompiledShader());
    EXPECT_NE(std::string::npos, printed.find("Unsupported: Broken/One\n")) << printed;
    Vorna::Material* material = MakeMaterial(shader);
    EXPECT_EQ(1, material->GetPassCount());
    // 2000 and not 3000: the queue comes from the error shader, as the Transparent tag went away
    // with the old text.
    EXPECT_EQ(2000, material->GetRenderQueue());
}

// A text the parser refuses names the shader (or "<unnamed>") and the line of each parse error.
TEST_F(ShaderAssetTest, ParseErrorsNameTheShaderAndTheLine)
{
    struct Case
    {
        const char* text;
        const char* unsupported;
        const char* error;
    };
    const Case cases[] = {
        { "Shader \"Broken/Two\" {\n SubShader {\n Pass { Cull Sideways }\n }\n}", "Unsupported: Broken/Two\n", "Shader 'Broken/Two', line 3: Parse error: " },
        { "Shader {\n}", "Unsupported: <unnamed>\n", "Shader '<unnamed>', line 1: Parse error: " },
        { "", "Unsupported: <unnamed>\n", nullptr },
    };
    for (const Case& c : cases)
    {
        Shader* shader = MakeShader(kFixedColorShader);
        // Recording starts after the working shader is made, so the first entry belongs to the
        // faulty text.
        LogRecorder log;
        std::string printed = Printed([&] { shader->SetScript(ScriptText(c.text)); });
        EXPECT_FALSE(shader->IsSupported()) << c.text;
        EXPECT_NE(std::string::npos, printed.find(c.unsupported)) << printed;
        if (c.error == nullptr)
            continue;
        std::vector<LogRecorder::Entry> entries = log.Entries();
        ASSERT_FALSE(entries.empty()) << c.text;
        // Position 0 means the message starts with the expected text; what the parser adds after
        // it is left open.
        EXPECT_EQ(0u, entries[0].message.find(c.error)) << entries[0].message;
    }
}

// Mutants of a working text (cuts, changed and inserted characters) compile or are unsupported
// with the shader's line printed; none crashes.
TEST_F(ShaderAssetTest, MutatedShaderTextsCompileOrAreUnsupported)
{
    const std::string seed = std::string(kFixedColorShader);
    // The fixed seed gives the same mutants on every run, since the standard defines the output of
    // mt19937. Plain remainders keep it so, where library distributions could differ between
    // platforms.
    std::mt19937 random(87);
    const char alphabet[] = "{}()\"[],;=01 \nPassColorShaderSubShader";
    for (int round = 0; round < 300; round++)
    {
        std::string text = seed;
        // Makes one to four edits. A cut at position 0 empties the text, and the loop then stops,
        // because the next position would be a remainder by zero.
        for (int edits = 1 + int(random() % 4); edits > 0 && !text.empty(); edits--)
        {
            const size_t at = random() % text.size();
            switch (random() % 3)
            {
            case 0: text.resize(at); break;
            // The -1 leaves out the terminating null, so no zero characters get into the text.
            case 1: text[at] = alphabet[random() % (sizeof(alphabet) - 1)]; break;
            default: text.insert(text.begin() + long(at), alphabet[random() % (sizeof(alphabet) - 1)]); break;
            }
        }
        Shader* shader = MakeShader(kFixedColorShader);
        bool supported = true;
        const std::string printed = Printed([&] { supported = shader->SetScript(ScriptText(text)); });
        // The result and the printed line must agree: success prints nothing of the kind, failure
        // always does.
        EXPECT_EQ(supported, printed.find("Unsupported: ") == std::string::npos) << text;
        // A mutant may have lost its name, but the line must still show something in its place and
        // not end after the colon.
        EXPECT_EQ(std::string::npos, printed.find("Unsupported: \n")) << text;
    }
}

TEST_F(ShaderAssetTest, CGProgramIsAPlainTextAssetWithAnEmptyDeclaredName)
{
    CGProgram* program = static_cast<CGProgram*>(Track(Object::CreateObjectByClassID(ClassID(CGProgram), 0, kMemBaseObject, CreateAndRegister)));
    ASSERT_NE(nullptr, program);
    EXPECT_EQ(109, program->GetClassID());
    EXPECT_TRUE(program->GetDeclaredName().empty());
    EXPECT_EQ("CGProgram", Object::ClassIDToString(ClassID(CGProgram)));
}

TEST_F(ShaderAssetTest, HiddenShadersLoseToOrdinaryOnesInEitherOrder)
{
    for (int order = 0; order < 2; order++)
    {
        Shader* hidden = MakeShader(NamedShader("Diffuse"), 13);
        Shader* plain = MakeShader(NamedShader("Diffuse"));
        // 9 is 1 + 8 and lacks 4, so this shader ranks as ordinary although some of its hide flags
        // are set.
        Shader* partlyHidden = MakeShader(NamedShader("Diffuse"), 9);
        if (order == 0)
        {
            m_Mapper->AddShader(hidden, "Diffuse");
            m_Mapper->AddShader(plain, "Diffuse");
        }
        else
        {
            m_Mapper->AddShader(plain, "Diffuse");
            m_Mapper->AddShader(hidden, "Diffuse");
        }
        EXPECT_EQ(plain, m_Mapper->FindShader("Diffuse")) << order;
        // Lookup is case-sensitive.
        EXPECT_EQ(nullptr, m_Mapper->FindShader("diffuse"));
        m_Mapper->RemoveShader(plain);
        // The hidden shader was outranked but not thrown out, so it is found as soon as the
        // ordinary one is gone.
        EXPECT_EQ(hidden, m_Mapper->FindShader("Diffuse"));
        m_Mapper->AddShader(partlyHidden, "Diffuse");
        EXPECT_EQ(partlyHidden, m_Mapper->FindShader("Diffuse")) << "9 is not all of 1, 4 and 8";
        // The mapper lasts for both rounds, so leftovers would change what the second order finds.
        m_Mapper->RemoveShader(hidden);
        m_Mapper->RemoveShader(partlyHidden);
    }
}

TEST_F(ShaderAssetTest, OldNamesFindTheirCurrentShaderOnlyWithTheLeadingSpace)
{
    Shader* specular = MakeShader(NamedShader("Specular"));
    m_Mapper->AddShader(specular, "Specular");
    // The old name table leads from " Glossy" to "Specular". The space is part of the old name, so
    // without it the lookup finds nothing; " Diffuse" fails because no shader in the map answers
    // to it.
    EXPECT_EQ(specular, m_Mapper->FindShader(" Glossy"));
    EXPECT_EQ(nullptr, m_Mapper->FindShader("Glossy"));
    EXPECT_EQ(nullptr, m_Mapper->FindShader(" Diffuse"));
}

TEST_F(ShaderAssetTest, NamesWhoseShadersAreGoneFallBackToTheOldNameTable)
{
    Shader* specular = MakeShader(NamedShader("Specular"));
    Shader* gone = MakeShader(NamedShader("Gone"));
    m_Mapper->AddShader(specular, "Specular");
    m_Mapper->AddShader(gone, " Glossy");
    // A live entry under exactly this name wins over the old name table, which would have given
    // the Specular shader.
    EXPECT_EQ(gone, m_Mapper->FindShader(" Glossy"));
    DestroySingleObject(gone);
    // The destroyed shader was persistent-less, so it left the map; enter a dead reference by hand.
    Shader* dead = MakeShader(NamedShader("Dead"));
    m_Mapper->AddShader(dead, " Glossy");
    // Marking the shader persistent makes its destruction leave the map entry in place, so the
    // name now leads to an object that no longer exists.
    dead->SetIsPersistent(true);
    DestroySingleObject(dead);
    EXPECT_EQ(specular, m_Mapper->FindShader(" Glossy"));
}

TEST_F(ShaderAssetTest, FindShaderByNameParsesOnDemandAndKeepsTheCurrentName)
{
    Shader* shader = MakeUnparsedShader(NamedShader("Lazy/One"));
    m_Mapper->AddShader(shader, "Lazy/One");
    ASSERT_TRUE(shader->NeedsParsing());
    // Stands for a shader whose parsing is under way when the lookup happens. Parsing the found
    // shader sets the current name too, so the lookup has to put this one back, or later messages
    // would name the wrong shader.
    Lumaform::SetCurrentShaderName("Outer");
    int instanceID = -1;
    Lumaform::IntShader* found = FindShaderByName("Lazy/One", instanceID);
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(shader->GetInstanceID(), instanceID);
    EXPECT_FALSE(shader->NeedsParsing());
    EXPECT_EQ(found, shader->GetCompiledShader());
    EXPECT_EQ("Outer", Lumaform::GetCurrentShaderName());
    // A miss also resets the ID to 0, so the value left by the successful lookup above cannot be
    // mistaken for a result.
    EXPECT_EQ(nullptr, FindShaderByName("Missing", instanceID));
    EXPECT_EQ(0, instanceID);
}

TEST_F(ShaderAssetTest, FallbackCyclesParseWithoutCrashOrHangInEitherOrder)
{
    for (int order = 0; order < 2; order++)
    {
        // Both stay unparsed until both are in the mapper; parsing one earlier would find no
        // fallback at all and never enter the cycle.
        Shader* a = MakeUnparsedShader(NamedShader("Cycle/A", "Fallback \"Cycle/B\" "));
        Shader* b = MakeUnparsedShader(NamedShader("Cycle/B", "Fallback \"Cycle/A\" "));
        m_Mapper->AddShader(a, "Cycle/A");
        m_Mapper->AddShader(b, "Cycle/B");
        Shader* first = order == 0 ? a : b;
        Shader* second = order == 0 ? b : a;
        std::string printed = Printed([&] {
            // In round 0 this parses A, whose fallback lookup parses B on demand. B then looks for
            // A, which is still being parsed, so that inner lookup reports A as not found and the
            // recursion ends there.
            first->AwakeAfterLoad(kDidLoadFromDisk);
            second->AwakeAfterLoad(kDidLoadFromDisk);
        });
        EXPECT_TRUE(a->IsSupported());
        EXPECT_TRUE(b->IsSupported());
        EXPECT_LE(CountOf(printed, "not found"), 2) << printed;
        // Exactly one message names the shader woken first, the one that was being parsed when the
        // cycle closed. The second shader finds it already parsed.
        EXPECT_EQ(1, CountOf(printed, "fallback shader '" + std::string(first->GetName()) + "' not found")) << printed;
        m_Mapper->RemoveShader(a);
        m_Mapper->RemoveShader(b);
    }
}

TEST_F(ShaderAssetTest, AMaterialWithoutShaderUsesTheDefaultShader)
{
    Vorna::Material* material = MakeMaterial(nullptr);
    // The getter gives the default shader and not null, so callers can use the result without a
    // check.
    EXPECT_EQ(Shader::GetDefault(), material->GetShader());
    EXPECT_EQ(1, material->GetPassCount());
    EXPECT_EQ(2000, material->GetRenderQueue());
}

TEST_F(ShaderAssetTest, AnOwnQueueSurvivesShaderChangesWhileOthersTakeTheShaders)
{
    Shader* transparent = MakeShader(kFixedColorShader);
    Shader* opaque = MakeShader(NamedShader("Test/Opaque"));
    Vorna::Material* own = MakeMaterial(transparent);
    Vorna::Material* follower = MakeMaterial(transparent);
    // The same number the shader gives, yet it counts as the material's own: after the change to
    // the opaque shader it stays 3000, while the follower drops to 2000.
    own->SetCustomRenderQueue(3000);
    EXPECT_EQ(3000, follower->GetRenderQueue());
    own->SetShader(opaque);
    follower->SetShader(opaque);
    EXPECT_EQ(3000, own->GetRenderQueue());
    EXPECT_EQ(2000, follower->GetRenderQueue());
    follower->SetShader(transparent);
    EXPECT_EQ(3000, follower->GetRenderQueue());
    // An own queue is kept in this direction too: the shader's 3000 does not replace 1000.
    own->SetCustomRenderQueue(1000);
    own->SetShader(transparent);
    EXPECT_EQ(1000, own->GetRenderQueue());
}

TEST_F(ShaderAssetTest, UnsavedFloatsLiveInTheSheetOnlyUntilItIsRebuilt)
{
    Shader* shader = MakeShader(kFixedColorShader);
    Vorna::Material* material = MakeMaterial(shader);
    FastPropertyName shininess, unsaved;
    shininess.Init("_Shininess");
    unsaved.Init("_NotDeclared");
    EXPECT_FLOAT_EQ(0.5f, material->GetFloat(shininess));
    material->SetFloat(shininess, 0.75f);
    material->SetFloat(unsaved, 2.0f);
    EXPECT_FLOAT_EQ(2.0f, material->GetFloat(unsaved));
    // The shader does not declare this name, so the value goes to the sheet but not into the saved
    // properties.
    EXPECT_EQ(0u, material->GetSavedProperties().m_Floats.count(unsaved));
    material->Reset();
    // Setting the shader rebuilds the sheet from its defaults and the saved values. Reset has
    // emptied the saved values, so the undeclared float reads 0 and the declared one is back at
    // 0.5.
    material->SetShader(shader);
    EXPECT_FLOAT_EQ(0.0f, material->GetFloat(unsaved));
    EXPECT_FLOAT_EQ(0.5f, material->GetFloat(shininess)) << "Reset drops the saved values too";
    material->SetFloat(shininess, 0.75f);
    // Without Reset the saved 0.75 survives, and the rebuilt sheet takes it over the default.
    material->SetShader(shader);
    EXPECT_FLOAT_EQ(0.75f, material->GetFloat(shininess));
}

TEST_F(ShaderAssetTest, SavedPropertiesLeaveOutTheTextureVectorsAndMatrices)
{
    Vorna::Material* material = MakeMaterial(MakeShader(kFixedColorShader));
    // Held by reference, so the checks further down see changes made through the material.
    const VornaPropertySheet& saved = material->GetSavedProperties();
    ASSERT_EQ(1u, saved.m_Colors.size());
    EXPECT_STREQ("_Color", saved.m_Colors.begin()->first.GetName());
    ASSERT_EQ(1u, saved.m_TexEnvs.size());
    // The texture slot is saved even with no texture assigned, and its scale starts at 1.
    EXPECT_EQ(1.0f, saved.m_TexEnvs.begin()->second.m_Scale.x);
    FastPropertyName matrix, mainTex;
    matrix.Init("_SomeMatrix");
    mainTex.Init("_MainTex");
    Matrix4x4f value;
    value.SetIdentity();
    value.Get(0, 3) = 5.0f;
    // The matrix can be read back from the material, yet the saved colours still number one, so it
    // has not been stored among them.
    material->SetMatrix(matrix, value);
    EXPECT_EQ(5.0f, material->GetMatrix(matrix).Get(0, 3));
    EXPECT_EQ(1u, saved.m_Colors.size());
    EXPECT_EQ(nullptr, material->GetTexture(mainTex));
    FastPropertyName other;
    other.Init("_OtherTex");
    EXPECT_EQ(nullptr, material->GetTexture(other));
    // An unknown texture name gives null and the neutral scale 1, not 0, which would collapse the
    // coordinates.
    EXPECT_EQ(1.0f, material->GetTextureScale(other).x);
    material->SetTextureScale(mainTex, Vector2f(2.0f, 3.0f));
    EXPECT_EQ(3.0f, saved.m_TexEnvs.begin()->second.m_Scale.y);
    EXPECT_EQ(2.0f, material->GetTextureScale(mainTex).x);
}

TEST_F(ShaderAssetTest, ColoursConvertToLinearInTheSheetOnlyInTheLinearSpace)
{
    Vorna::Material* material = MakeMaterial(MakeShader(kFixedColorShader));
    FastPropertyName color;
    color.Init("_Color");
    SetActiveColorSpace(kLinearColorSpace);
    material->SetColor(color, ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
    const Vector4f* inSheet = material->GetProperties().GetVector(color);
    ASSERT_NE(nullptr, inSheet);
    // The sRGB curve turns 0.5 into ((0.5 + 0.055) / 1.055) to the power 2.4, about 0.214. Alpha
    // is not a colour value and stays 1.
    EXPECT_NEAR(0.214f, inSheet->x, 0.001f);
    EXPECT_NEAR(0.214f, inSheet->z, 0.001f);
    EXPECT_EQ(1.0f, inSheet->w);
    // The saved colour stays as it was given, so the conversion is not applied a second time when
    // the sheet is rebuilt from it. GetColor returns the same unconverted value.
    EXPECT_EQ(0.5f, material->GetSavedProperties().m_Colors.at(color).r);
    EXPECT_NEAR(0.5f, material->GetColor(color).g, 0.001f);
    // The colour space is global, so this both checks the unconverted case and keeps the linear
    // setting from reaching later tests.
    SetActiveColorSpace(kGammaColorSpace);
    material->SetColor(color, ColorRGBAf(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(0.5f, material->GetProperties().GetVector(color)->x);
    FastPropertyName absent;
    absent.Init("_AbsentColor");
    ColorRGBAf none = material->GetColor(absent);
    EXPECT_EQ(0.0f, none.a);
}

TEST_F(ShaderAssetTest, InstancingTwiceForOneRendererGivesOneInstance)
{
    Vorna::Material* shared = MakeMaterial(MakeShader(kFixedColorShader));
    shared->SetName("Shared");
    // A shader object stands in for the renderer, since what the instance records about its owner
    // is the instance ID.
    Object* renderer = Track(Object::CreateObjectByClassID(Shader::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    Vorna::Material* first = static_cast<Vorna::Material*>(Track(Vorna::Material::InstantiateForRenderer(shared, renderer, true)));
    // The material passed in already belongs to this renderer, so it is returned as it is. For the
    // same reason the result is not tracked a second time.
    Vorna::Material* second = Vorna::Material::InstantiateForRenderer(first, renderer, true);
    EXPECT_EQ(first, second);
    EXPECT_STREQ("Shared (Instance)", first->GetName());
    EXPECT_EQ(renderer->GetInstanceID(), first->GetOwnerInstanceID());
    // Starting from the shared material again gives a new instance, because ownership is looked up
    // on the material passed in and not on the renderer.
    Vorna::Material* another = static_cast<Vorna::Material*>(Track(Vorna::Material::InstantiateForRenderer(shared, renderer, true)));
    EXPECT_NE(first, another);
    EXPECT_EQ(shared->GetShader(), first->GetShader());
}

TEST_F(ShaderAssetTest, CopiesAndCreationTakeTheShadersNameAndValues)
{
    Shader* shader = MakeShader(kFixedColorShader);
    Vorna::Material* created = static_cast<Vorna::Material*>(Track(Vorna::Material::CreateMaterial(*shader, 0)));
    EXPECT_STREQ("Test/Fixed", created->GetName());
    FastPropertyName shininess;
    shininess.Init("_Shininess");
    // Differs from the declared default 0.5, so the checks on the copies cannot pass with a value
    // taken fresh from the shader.
    created->SetFloat(shininess, 0.25f);
    Vorna::Material* copy = static_cast<Vorna::Material*>(Track(Vorna::Material::CreateMaterialCopy(*created, 0)));
    EXPECT_FLOAT_EQ(0.25f, copy->GetFloat(shininess));
    Vorna::Material* target = MakeMaterial(nullptr);
    target->CopyPropertiesFromMaterial(*created);
    EXPECT_FLOAT_EQ(0.25f, target->GetFloat(shininess));
    Vorna::Material* fromSource = static_cast<Vorna::Material*>(Track(Vorna::Material::CreateMaterialFromSource(kFixedColorShader, 0)));
    // Creating a material from source also creates a shader that the fixture knows nothing of;
    // tracking it gets it destroyed after the test.
    Track(fromSource->GetShader());
    EXPECT_STREQ("Test/Fixed", fromSource->GetName());
    EXPECT_TRUE(fromSource->GetShader()->IsSupported());
}

TEST_F(ShaderAssetTest, GlobalLODChangesSwitchSubshadersAndFixTheQueuesOfFollowers)
{
    // The first subshader needs a limit of at least 300 and has queue 3000; the second needs 100
    // and has no tag, so its queue would be 2000.
    const std::string text = "Shader \"Test/LOD\" { SubShader { LOD 300 Tags { \"Queue\" = \"Transparent\" } Pass { Color (1,0,0,1) } } "
                             "SubShader { LOD 100 Pass { Color (0,1,0,1) } } }";
    Shader* shader = MakeShader(text);
    Vorna::Material* follower = MakeMaterial(shader);
    Vorna::Material* own = MakeMaterial(shader);
    own->SetCustomRenderQueue(1500);
    EXPECT_EQ(3000, follower->GetRenderQueue());
    const int before = shader->GetCompiledShader()->GetRenderPathSubShader(Lumaform::kRenderPathVertex);
    EXPECT_EQ(0, before);
    // Setting the limit to its present value must do no work; otherwise the follower would already
    // have the own-queue bit checked on the next line.
    Shader::SetGlobalMaximumLOD(Shader::GetGlobalMaximumLOD());
    EXPECT_EQ(0u, follower->GetQueueWord() & Vorna::Material::kOwnQueueBit) << "an unchanged limit reruns nothing";
    // 200 rules out the LOD 300 subshader, so the one at index 1 is chosen.
    Shader::SetGlobalMaximumLOD(200);
    EXPECT_EQ(1, shader->GetCompiledShader()->GetRenderPathSubShader(Lumaform::kRenderPathVertex));
    // Before the switch the follower took its queue from the shader. The change writes that 3000
    // into the material as its own, so it does not fall to the 2000 of the new subshader.
    EXPECT_EQ(Vorna::Material::kOwnQueueBit | 3000u, follower->GetQueueWord());
    EXPECT_EQ(1500, own->GetRenderQueue());
    // The largest int admits any LOD, so the first subshader is chosen again and the global limit
    // of 200 does not carry over into later tests.
    Shader::SetGlobalMaximumLOD(2147483647);
    EXPECT_EQ(0, shader->GetCompiledShader()->GetRenderPathSubShader(Lumaform::kRenderPathVertex));
}

TEST_F(ShaderAssetTest, ReloadAllReparsesEveryShaderButTheDefaultObject)
{
    Shader* shader = MakeShader(kFixedColorShader);
    Vorna::Material* material = MakeMaterial(shader);
    Shader* fallback = Shader::GetDefault();
    Lumaform::IntShader* before = shader->GetCompiledShader();
    // Reloading goes through the hook the graphics side uses, not through a direct call, so the
    // hook's installation is covered too.
    GetGfxReloadHooks().reloadShaders();
    EXPECT_NE(nullptr, shader->GetCompiledShader());
    EXPECT_TRUE(shader->IsSupported());
    // The text is parsed during the reload itself, not left for the next lookup.
    EXPECT_FALSE(shader->NeedsParsing());
    // The default object still points to the error shader after the reload, so materials without a
    // shader keep something to draw with.
    EXPECT_EQ(Shader::GetErrorShader(), fallback->GetCompiledShader());
    EXPECT_EQ(3000, material->GetRenderQueue());
    (void)before;
}

TEST_F(ShaderAssetTest, EngineHooksReachTheShaderAssets)
{
    // The shader runtime reaches FindShaderByName only through this pointer, which the fixture's
    // SetUp installs, so the address itself is compared.
    EXPECT_EQ(&FindShaderByName, GetShaderRuntimeHooks().findShaderByName);
    // Stops here on an empty hook, since the next line calls through it.
    ASSERT_NE(nullptr, GetEngineSetupHooks().ensureDefaultShader);
    GetEngineSetupHooks().ensureDefaultShader();
    EXPECT_EQ(Shader::GetDefault(), Shader::GetDefault());
}

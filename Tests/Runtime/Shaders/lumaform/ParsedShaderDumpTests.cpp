/*
 * Parses one shader text that mixes many statement kinds and compares the printed form of the
 * resulting tree with one literal string. The text goes through Lumaform::ParseShader and the tree
 * through DumpParsedShader, so the comparison covers both the parsed values and the layout of the
 * dump. A changed default, number code or indent shows up here as a string difference.
 */
#include <gtest/gtest.h>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/Shaders/lumaform/Private/ParsedShaderDump.h"
#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"

TEST(ParsedShaderDump, ShowsTheWholeTree)
{
    const std::string text =
        "Shader \"Dump/Me\" {\n"
        " Properties { _Color (\"Color\", Color) = (1, 0.5, 0.25) _MainTex (\"Tex\", 2D) = \"white\" { TexGen EyeLinear } }\n"
        " SubShader {\n"
        "  Tags { \"Queue\" = \"Transparent\" }\n"
        "  Pass {\n"
        "   Name \"Base\" Cull Off ZWrite Off Blend SrcAlpha OneMinusSrcAlpha ColorMask RGB\n"
        "   BindChannels { Bind \"vertex\", vertex }\n"
        "   Program \"fp\" { SubProgram { \"frag\" Vector 2 [_Color] } }\n"
        "   SetTexture [_MainTex] { constantColor [_Color] combine texture * constant DOUBLE, previous }\n"
        "  }\n"
        "  UsePass \"Other/PASS\"\n"
        "  GrabPass { \"_Grab\" Name \"g\" }\n"
        " }\n"
        " Fallback \"Diffuse\"\n"
        "}\n";
    ShaderErrors errors;
    // The sub-program in the text names no device, so kind 8 keeps it and the dump has a program
    // to print.
    std::unique_ptr<ParsedShader> shader = Lumaform::ParseShader(text.data(), (int)text.size(), 8, errors);
    ASSERT_TRUE(shader);
    // Some values are derived, not copied: the three-component color gains alpha 1, pass and grab
    // names are upper-cased, and the pass repeats the Queue tag of its SubShader while the grab
    // pass does not. The combiner word 0x02010102 reads byte by byte as scale 2, texture 1,
    // multiply 1, constant 2.
    const std::string expected =
        "Shader \"Dump/Me\"\n"
        "Fallback \"Diffuse\"\n"
        "Property _Color \"Color\" Color (1, 0.5, 0.25, 1)\n"
        "Property _MainTex \"Tex\" Texture dim=2 default=\"white\" texgen=3 matrix=\"\"\n"
        "SubShader lod=0 tags={Queue=Transparent}\n"
        "  Pass\n"
        "    name=\"BASE\" lod=0 tags={Queue=Transparent}\n"
        "    ztest=4 alphatest=0 ref=0 cull=0 zwrite=0 lighting=0 alphatomask=0 separatespecular=0\n"
        "    blend=5,10,5,10 blendop=0,0 colormask=14 colormaterial=0 offset=0,0\n"
        "    color=(0, 0, 0, 1) ambient=(0, 0, 0, 1) diffuse=(0, 0, 0, 1) specular=(0, 0, 0, 1) emission=(0, 0, 0, 1) shininess=0\n"
        "    fog mode=-1 start=[vorna_FogStart] end=[vorna_FogEnd] density=[vorna_FogDensity] color=[vorna_FogColor]\n"
        "    channels targets=0x2 sources=0x1 1<-0\n"
        "    SetTexture [_MainTex] color=0x02010102 alpha=0x01040004 constant=[_Color]\n"
        "    Program 2 count=1\n"
        "      SubProgram keywords=0x00000000,0x00000000 text=\"frag\"\n"
        "        channels targets=0x0 sources=0x0\n"
        "        Vector _Color index=2 dim=4\n"
        "  UsePass \"Other/PASS\"\n"
        "  GrabPass name=\"G\" texture=\"_Grab\" tags={}\n";
    EXPECT_EQ(expected, Lumaform::DumpParsedShader(*shader));
}

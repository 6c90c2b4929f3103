%define api.prefix {lumaform_}
%define parse.error simple
%expect 0

%code requires {
#include "Runtime/Shaders/lumaform/ParsedShader.h"

struct LumaformVector4
{
    float v[4];
};
}

%code {
#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/lumaform/Private/ShaderParserState.h"
#include "Runtime/Shaders/lumaform/Private/ShaderScanner.h"
#include "Runtime/GfxDevice/Types/ChannelAssigns.h"

using namespace Lumaform;

static int lumaform_lex(void)
{
    return NextShaderToken();
}

static void lumaform_error(const char* message)
{
    ReportParseError(message);
}

#define STATE (TopParsedState())
#define STAGE (g_ParserState.stages.back())
#define SUBPROGRAM (g_ParserState.subProgram)

static uint32_t CombinerWord(int first, int operation, int second)
{
    return ((uint32_t)first << 16) | ((uint32_t)operation << 8) | (uint32_t)second;
}
}

%union {
    int ival;
    uint32_t uval;
    float fval;
    char* sval;
    ParsedFloat pfloat;
    ParsedColor pcolor;
    LumaformVector4 vec;
}

%destructor { delete[] $$; } <sval>

%token T_PROPERTIES T_RANGE T_BINDCHANNELS T_TAGS T_LOD T_SHADER T_SUBSHADER T_CATEGORY
%token T_FALLBACK T_DEPENDENCY T_SEPARATESPECULAR T_OFFSET T_NAME T_ZWRITE T_ALPHATOMASK
%token T_CULL T_MATERIAL T_AMBIENT T_DIFFUSE T_SPECULAR T_EMISSION T_SHININESS T_BLEND
%token T_BLENDOP T_LIGHTING T_PASS T_GRABPASS T_USEPASS T_PROGRAM T_SUBPROGRAM T_BIND
%token T_ON T_OFF T_ZTEST T_ALPHATEST T_FOG T_COLORMASK T_COLORMATERIAL T_COLOR
%token T_SETTEXTURE T_FLOAT T_VECTOR T_MATRIX T_KEYWORDS T_CONSTBUFFER T_BINDCB
%token T_CONSTANTCOLOR T_COMBINE T_QUAD T_DOUBLE T_LERP T_DOT3 T_DOT3RGBA T_LIGHTMAPMODE
%token T_ONEMINUS T_TEXGEN T_MODE T_DENSITY
%token <ival> T_CULLMODE T_BLENDFACTOR T_BLENDOPERATION T_TEXDIM T_CMPFUNC T_COLORMASKVALUE
%token <ival> T_COMBSRC T_TEXGENMODE T_FOGMODE T_COLORMATERIALMODE T_CHANNEL
%token <fval> T_NUMBER
%token <sval> T_BRACKETNAME T_IDENTIFIER T_STRING

%type <ival> on_off comb_source
%type <uval> comb_expr comb_word
%type <pfloat> float_value
%type <pcolor> color_value
%type <vec> vector_literal

%start shader

%%

shader
    : T_SHADER T_STRING
        {
            g_ParserState.currentShaderName = TakeToken($2);
            g_ParserState.shader->name = g_ParserState.currentShaderName;
        }
      '{' opt_properties body_items '}'
    ;

opt_properties
    : %empty
    | T_PROPERTIES '{' property_list '}'
    ;

property_list
    : %empty
    | property_list property
    ;

property
    : T_IDENTIFIER '(' T_STRING ',' T_COLOR ')' '=' vector_literal
        { g_ParserState.shader->AddColorProperty(TakeToken($1), TakeToken($3), $8.v); }
    | T_IDENTIFIER '(' T_STRING ',' T_FLOAT ')' '=' T_NUMBER
        { g_ParserState.shader->AddFloatProperty(TakeToken($1), TakeToken($3), $8); }
    | T_IDENTIFIER '(' T_STRING ',' T_FLOAT ')' '=' vector_literal
        { g_ParserState.shader->AddVectorProperty(TakeToken($1), TakeToken($3), $8.v); }
    | T_IDENTIFIER '(' T_STRING ',' T_VECTOR ')' '=' vector_literal
        { g_ParserState.shader->AddVectorProperty(TakeToken($1), TakeToken($3), $8.v); }
    | T_IDENTIFIER '(' T_STRING ',' T_RANGE '(' T_NUMBER ',' T_NUMBER ')' ')' '=' T_NUMBER
        { g_ParserState.shader->AddRangeProperty(TakeToken($1), TakeToken($3), $13, $7, $9); }
    | T_IDENTIFIER '(' T_STRING ',' T_TEXDIM ')' '=' T_STRING
        {
            g_ParserState.textureDefault = ParsedTextureDefault();
            g_ParserState.textureDefault.defaultName = TakeToken($8);
            g_ParserState.textureDefault.dimension = $5;
        }
      opt_texture_options
        { g_ParserState.shader->AddTextureProperty(TakeToken($1), TakeToken($3), g_ParserState.textureDefault); }
    ;

vector_literal
    : '(' T_NUMBER ',' T_NUMBER ',' T_NUMBER ',' T_NUMBER ')'
        { $$.v[0] = $2; $$.v[1] = $4; $$.v[2] = $6; $$.v[3] = $8; }
    | '(' T_NUMBER ',' T_NUMBER ',' T_NUMBER ')'
        { $$.v[0] = $2; $$.v[1] = $4; $$.v[2] = $6; $$.v[3] = 1.0f; }
    ;

opt_texture_options
    : %empty
    | '{' texture_option_list '}'
    ;

texture_option_list
    : %empty
    | texture_option_list texture_option
    ;

texture_option
    : T_TEXDIM
    | T_TEXGEN T_TEXGENMODE     { g_ParserState.textureDefault.texGenMode = $2; }
    | T_MATRIX T_BRACKETNAME    { g_ParserState.textureDefault.matrixName = TakeToken($2); }
    | T_LIGHTMAPMODE
    ;

body_items
    : %empty
    | body_items body_item
    ;

body_item
    : category
    | subshader
    | fallback
    | dependency
    ;

category
    : T_CATEGORY '{' { PushParsedState(); } state_commands body_items '}'
        { PopParsedState(); }
    ;

subshader
    : T_SUBSHADER '{' { PushParsedState(); } pass_groups '}'
        { EndSubShader(); }
    ;

pass_groups
    : pass_group
    | pass_groups pass_group
    ;

pass_group
    : state_commands pass
    ;

pass
    : T_PASS '{' { BeginPass(); } state_commands texture_stages '}'
        { EndPass(); }
    | T_GRABPASS '{' { g_ParserState.grabPass.reset(new ParserGrabPass()); } grab_items '}'
        { EndGrabPass(); }
    | T_USEPASS T_STRING
        {
            ParserUsePass* pass = new ParserUsePass();
            g_ParserState.passes.push_back(std::unique_ptr<ParserBasePass>(pass));
            pass->passName = TakeToken($2);
        }
    ;

grab_items
    : %empty
    | grab_items grab_item
    ;

grab_item
    : T_TAGS '{' tag_list '}'   { MergeTagBlock(g_ParserState.grabPass->tags); }
    | T_NAME T_STRING           { g_ParserState.grabPass->name = ToUpperAscii(TakeToken($2)); }
    | T_STRING                  { g_ParserState.grabPass->textureName = TakeToken($1); }
    ;

tag_list
    : %empty
    | tag_list tag
    ;

tag
    : T_IDENTIFIER '=' T_IDENTIFIER     { AddTag(TakeToken($1), TakeToken($3)); }
    | T_STRING '=' T_STRING             { AddTag(TakeToken($1), TakeToken($3)); }
    ;

fallback
    : T_FALLBACK T_STRING                   { g_ParserState.shader->fallbackName = TakeToken($2); }
    | T_FALLBACK T_STRING ',' T_NUMBER      { g_ParserState.shader->fallbackName = TakeToken($2); }
    | T_FALLBACK T_OFF                      { g_ParserState.shader->fallbackOff = true; }
    ;

dependency
    : T_DEPENDENCY T_STRING '=' T_STRING
        {
            std::string dependencyName = TakeToken($2);
            g_ParserState.shader->dependencies.push_back(std::make_pair(dependencyName, TakeToken($4)));
        }
    ;

texture_stages
    : %empty
    | texture_stages texture_stage
    ;

texture_stage
    : T_SETTEXTURE T_BRACKETNAME
        {
            g_ParserState.stages.push_back(ParsedTextureStage());
            STAGE.textureName = GetPropertyNameIndex(TakeToken($2));
        }
      opt_stage_block
    ;

opt_stage_block
    : %empty
    | '{' stage_commands '}'
    ;

stage_commands
    : %empty
    | stage_commands stage_command
    ;

stage_command
    : T_CONSTANTCOLOR color_value
        { STAGE.constantColor = $2; STAGE.hasConstantColor = true; }
    | T_COMBINE comb_word
        { STAGE.colorCombiner = $2; STAGE.alphaCombiner = $2; }
    | T_COMBINE comb_word ',' comb_word
        { STAGE.colorCombiner = $2; STAGE.alphaCombiner = $4 | 0x00040004u; }
    | T_MATRIX T_BRACKETNAME
        { STAGE.matrixName = GetPropertyNameIndex(TakeToken($2)); }
    ;

comb_word
    : comb_expr             { $$ = $1 | 0x01000000u; }
    | comb_expr T_DOUBLE    { $$ = $1 | 0x02000000u; }
    | comb_expr T_QUAD      { $$ = $1 | 0x04000000u; }
    ;

comb_expr
    : comb_source                                       { $$ = CombinerWord($1, 0, 0); }
    | comb_source '*' comb_source                       { $$ = CombinerWord($1, 1, $3); }
    | comb_source '+' comb_source                       { $$ = CombinerWord($1, 2, $3); }
    | comb_source '+' '-' comb_source                   { $$ = CombinerWord($1, 3, $4); }
    | comb_source '-' comb_source                       { $$ = CombinerWord($1, 4, $3); }
    | comb_source T_DOT3 comb_source                    { $$ = CombinerWord($1, 6, $3); }
    | comb_source T_DOT3RGBA comb_source                { $$ = CombinerWord($1, 7, $3); }
    | comb_source T_LERP '(' T_COMBSRC ')' comb_source  { $$ = CombinerWord($1, 0x80 + $4, $6); }
    | comb_source '*' comb_source '+' comb_source       { $$ = CombinerWord($1, 0xA0 + $3, $5); }
    | comb_source '*' comb_source '+' '-' comb_source   { $$ = CombinerWord($1, 0xC0 + $3, $6); }
    | comb_source '*' comb_source '-' comb_source       { $$ = CombinerWord($1, 0xE0 + $3, $5); }
    ;

comb_source
    : T_COMBSRC                 { $$ = $1; }
    | T_ONEMINUS '-' T_COMBSRC  { $$ = $3 + 8; }
    ;

state_commands
    : %empty
    | state_commands state_command
    ;

state_command
    : T_LOD T_NUMBER                    { STATE.lod = TruncateNumber($2); }
    | T_NAME T_STRING                   { STATE.name = ToUpperAscii(TakeToken($2)); }
    | T_TAGS '{' tag_list '}'           { MergeTagBlock(STATE.tags); }
    | T_BINDCHANNELS '{' binding_list '}'
        {
            STATE.channels.Merge(g_ParserState.channelBlock);
            g_ParserState.channelBlock = ParsedChannels();
        }
    | T_MATERIAL '{' { PushParsedState(); } material_items '}'
        { EndMaterialBlock(); }
    | T_FOG '{' { PushParsedState(); } fog_items '}'
        { EndFogBlock(); }
    | T_COLOR color_value               { STATE.color = $2; }
    | T_LIGHTING on_off                 { STATE.lighting = $2 != 0; }
    | T_ALPHATOMASK on_off              { STATE.alphaToMask = $2 != 0; }
    | T_ZWRITE on_off                   { STATE.zWrite = $2 != 0; }
    | T_SEPARATESPECULAR on_off         { STATE.separateSpecular = $2 != 0; }
    | T_ZTEST T_CMPFUNC                 { STATE.zTest = $2; }
    | T_ZTEST T_OFF                     { STATE.zTest = 0; }
    | T_ALPHATEST T_CMPFUNC float_value { STATE.alphaTest = $2; STATE.alphaTestRef = $3; }
    | T_ALPHATEST T_OFF                 { STATE.alphaTest = 0; }
    | T_CULL T_CULLMODE                 { STATE.cullMode = $2; }
    | T_CULL T_OFF                      { STATE.cullMode = 0; }
    | T_BLEND T_BLENDFACTOR T_BLENDFACTOR
        {
            STATE.srcBlend = STATE.srcBlendAlpha = $2;
            STATE.dstBlend = STATE.dstBlendAlpha = $3;
        }
    | T_BLEND T_BLENDFACTOR T_BLENDFACTOR ',' T_BLENDFACTOR T_BLENDFACTOR
        {
            STATE.srcBlend = $2;
            STATE.dstBlend = $3;
            STATE.srcBlendAlpha = $5;
            STATE.dstBlendAlpha = $6;
        }
    | T_BLEND T_OFF
        {
            STATE.srcBlend = STATE.srcBlendAlpha = 1;
            STATE.dstBlend = STATE.dstBlendAlpha = 0;
        }
    | T_BLENDOP T_BLENDOPERATION        { STATE.blendOp = STATE.blendOpAlpha = $2; }
    | T_BLENDOP T_BLENDOPERATION ',' T_BLENDOPERATION
        { STATE.blendOp = $2; STATE.blendOpAlpha = $4; }
    | T_COLORMATERIAL T_COLORMATERIALMODE   { STATE.colorMaterial = $2; }
    | T_COLORMASK T_COLORMASKVALUE          { STATE.colorMask = $2; }
    | T_OFFSET T_NUMBER ',' T_NUMBER        { STATE.offsetFactor = $2; STATE.offsetUnits = $4; }
    | program
    ;

binding_list
    : binding
    | binding_list binding
    ;

binding
    : T_BIND T_STRING ',' T_CHANNEL
        {
            int source = GetShaderChannelFromName(TakeToken($2));
            g_ParserState.channelBlock.Bind(source, $4, true, g_ParserState.errors);
        }
    ;

material_items
    : %empty
    | material_items material_item
    ;

material_item
    : T_AMBIENT color_value     { STATE.ambient = $2; }
    | T_DIFFUSE color_value     { STATE.diffuse = $2; }
    | T_SPECULAR color_value    { STATE.specular = $2; }
    | T_EMISSION color_value    { STATE.emission = $2; }
    | T_SHININESS float_value   { STATE.shininess = $2; }
    ;

fog_items
    : %empty
    | fog_items fog_item
    ;

fog_item
    : T_COLOR color_value                       { STATE.fogColor = $2; }
    | T_MODE T_FOGMODE                          { STATE.fogMode = $2; }
    | T_DENSITY float_value                     { STATE.fogDensity = $2; }
    | T_RANGE float_value ',' float_value       { STATE.fogStart = $2; STATE.fogEnd = $4; }
    ;

on_off
    : T_ON      { $$ = 1; }
    | T_OFF     { $$ = 0; }
    ;

float_value
    : T_NUMBER          { $$ = MakeParsedFloat($1); }
    | T_BRACKETNAME     { $$ = MakeParsedFloat(0.0f, GetPropertyNameIndex(TakeToken($1))); }
    ;

color_value
    : '(' float_value ',' float_value ',' float_value ',' float_value ')'
        { $$.r = $2; $$.g = $4; $$.b = $6; $$.a = $8; $$.ref = -1; }
    | '(' float_value ',' float_value ',' float_value ')'
        { $$.r = $2; $$.g = $4; $$.b = $6; $$.a = MakeParsedFloat(1.0f); $$.ref = -1; }
    | T_BRACKETNAME
        {
            $$ = MakeParsedColor(0, 0, 0, 0);
            $$.ref = GetPropertyNameIndex(TakeToken($1));
        }
    ;

program
    : T_PROGRAM T_STRING { BeginProgram(TakeToken($2)); } '{' subprogram_list '}'
        { EndProgram(); }
    ;

subprogram_list
    : %empty
    | subprogram_list subprogram
    ;

subprogram
    : T_SUBPROGRAM T_STRING
        {
            std::string device = TakeToken($2);
            BeginSubProgram(&device);
        }
      '{' subprogram_items '}'
        { EndSubProgram(); }
    | T_SUBPROGRAM { BeginSubProgram(nullptr); } '{' subprogram_items '}'
        { EndSubProgram(); }
    ;

subprogram_items
    : %empty
    | subprogram_items subprogram_item
    ;

subprogram_item
    : T_STRING
        {
            std::string text = TakeToken($1);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->programText = text;
        }
    | T_BIND T_STRING T_CHANNEL
        {
            std::string source = TakeToken($2);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->channels.Bind(GetShaderChannelFromName(source), $3, false, g_ParserState.errors);
        }
    | T_FLOAT T_NUMBER T_BRACKETNAME
        {
            std::string name = TakeToken($3);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->AddVectorParam(name, TruncateNumber($2), 1);
        }
    | T_VECTOR T_NUMBER T_BRACKETNAME
        {
            std::string name = TakeToken($3);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->AddVectorParam(name, TruncateNumber($2), 4);
        }
    | T_MATRIX T_NUMBER T_BRACKETNAME
        {
            std::string name = TakeToken($3);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->AddMatrixParam(name, TruncateNumber($2), 4);
        }
    | T_MATRIX T_NUMBER T_BRACKETNAME T_NUMBER
        {
            std::string name = TakeToken($3);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->AddMatrixParam(name, TruncateNumber($2), TruncateNumber($4));
        }
    | T_SETTEXTURE T_NUMBER T_BRACKETNAME T_TEXDIM
        {
            std::string name = TakeToken($3);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->AddTextureParam(name, TruncateNumber($2), $4);
        }
    | T_SETTEXTURE T_BRACKETNAME T_TEXDIM
        {
            std::string name = TakeToken($2);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->AddTextureParam(name, (int)SUBPROGRAM->textureParams.size(), $3);
        }
    | T_KEYWORDS '{' keyword_list '}'
        {
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->SetKeywords(g_ParserState.keywordBlock);
            g_ParserState.keywordBlock.clear();
        }
    | T_CONSTBUFFER T_STRING T_NUMBER
        {
            std::string name = TakeToken($2);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->AddConstantBuffer(name, TruncateNumber($3));
        }
    | T_BINDCB T_STRING T_NUMBER
        {
            std::string name = TakeToken($2);
            if (!g_ParserState.skipSubProgram)
                SUBPROGRAM->AddConstantBufferBinding(name, TruncateNumber($3));
        }
    ;

keyword_list
    : %empty
    | keyword_list T_STRING     { g_ParserState.keywordBlock.push_back(TakeToken($2)); }
    ;

%%

int Lumaform::RunShaderParser()
{
    return lumaform_parse();
}

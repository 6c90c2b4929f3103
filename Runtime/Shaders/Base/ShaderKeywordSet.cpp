#include "Runtime/Shaders/ShaderKeywordSet.h"

ShaderKeywordSet g_ShaderKeywords;

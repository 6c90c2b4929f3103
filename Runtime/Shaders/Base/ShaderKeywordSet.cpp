#include "Runtime/Shaders/Base/ShaderKeywordSet.h"

ShaderKeywordSet g_ShaderKeywords;

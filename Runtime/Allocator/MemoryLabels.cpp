/*
 * Expands one label list into the numbers, the variables and the names, so the three stay in the
 * same order.
 */
#include "Runtime/Allocator/MemoryMacros.h"

// Constant-initialised, so even allocations made before InitializeMemoryLabels carry valid labels.
enum
{
#define VORNA_LABEL_NUMBER(name) kMemLabelNumber##name,
    VORNA_MEMORY_LABELS(VORNA_LABEL_NUMBER)
#undef VORNA_LABEL_NUMBER
    kMemLabelNumberEnd
};
static_assert(int(kMemLabelNumberEnd) == int(kMemLabelSeparator), "73 labels precede the separator");

// NewDelete is third in the list, so kMemNewDelete is 2 and kMemNewDeleteTemp is 74 + 2 = 76.
#define VORNA_DEFINE_MEMORY_LABEL(name) \
    MemLabelId kMem##name = kMemLabelNumber##name; \
    MemLabelId kMem##name##Temp = kMemFirstTempLabel + kMemLabelNumber##name;
VORNA_MEMORY_LABELS(VORNA_DEFINE_MEMORY_LABEL)
#undef VORNA_DEFINE_MEMORY_LABEL

void InitializeMemoryLabels()
{
#define VORNA_ASSIGN_MEMORY_LABEL(name) \
    kMem##name = kMemLabelNumber##name; \
    kMem##name##Temp = kMemFirstTempLabel + kMemLabelNumber##name;
    VORNA_MEMORY_LABELS(VORNA_ASSIGN_MEMORY_LABEL)
#undef VORNA_ASSIGN_MEMORY_LABEL
}

// The entry between the two expansions fills slot 73; without it each temporary name would sit one
// place too low. Slot 74 is DefaultTemp.
static const char* const kMemLabelNames[kMemLabelCount] = {
#define VORNA_LABEL_NAME(name) #name,
    VORNA_MEMORY_LABELS(VORNA_LABEL_NAME)
#undef VORNA_LABEL_NAME
    "MemLabelSeperator",
#define VORNA_TEMP_LABEL_NAME(name) #name "Temp",
    VORNA_MEMORY_LABELS(VORNA_TEMP_LABEL_NAME)
#undef VORNA_TEMP_LABEL_NAME
};

const char* GetMemoryLabelName(MemLabelId label)
{
    if (label < 0 || label >= kMemLabelCount)
        return NULL;
    return kMemLabelNames[label];
}

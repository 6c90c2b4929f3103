#pragma once

// A shader property addressed by a small integer. The top two bits tell the kind: 00 an ordinary
// name (numbered in order of first use), 01 a built-in vector, 10 a built-in matrix, 11 a
// built-in texture; the low 30 bits are the index within the kind.
struct FastPropertyName
{
    enum
    {
        kBuiltinVectorMask = 0x40000000,
        kBuiltinMatrixMask = 0x80000000,
        kBuiltinTextureMask = 0xC0000000,
        kBuiltinKindMask = 0xC0000000,
        kIndexMask = 0x3FFFFFFF,
    };

    int index;

    FastPropertyName() : index(-1) {}

    void Init(const char* name);
    // "<noninit>" for -1 and for ordinary indices never handed out.
    const char* GetName() const;

    bool IsBuiltin() const { return index != -1 && (index & kBuiltinKindMask) != 0; }
    bool operator==(const FastPropertyName& o) const { return index == o.index; }
    bool operator!=(const FastPropertyName& o) const { return index != o.index; }
    bool operator<(const FastPropertyName& o) const { return index < o.index; }
};

// Frees every stored name and the built-in look-up lists; names initialised afterwards are
// numbered from 0 again.
void CleanupFastPropertyNames();

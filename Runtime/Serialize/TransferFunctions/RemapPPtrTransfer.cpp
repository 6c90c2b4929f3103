/*
 * Sets up the remapping traversal and maintains its stack of meta flags, whose top is cached for
 * TransferPPtr.
 */
#include "Runtime/Serialize/TransferFunctions/RemapPPtrTransfer.h"

PPtrRemapTransfer::PPtrRemapTransfer(int options, bool writeBack)
    : m_GenerateIDFunctor(NULL), m_MetaMaskStack(stl_allocator<TransferMetaFlags>(kMemSerialization)),
      m_CachedMetaMaskStackTop(0), m_ReadPPtrs(writeBack)
{
    m_Flags = options;
    m_MetaMaskStack.reserve(4);
    // This bottom entry is never popped, so back() always has an element.
    m_MetaMaskStack.push_back(kNoTransferFlags);
}

void PPtrRemapTransfer::PushMetaFlag(TransferMetaFlags flags)
{
    // With 1 on top, pushing 4 gives 5; popping brings back 1.
    m_MetaMaskStack.push_back(flags | m_CachedMetaMaskStackTop);
    m_CachedMetaMaskStackTop = m_MetaMaskStack.back();
}

void PPtrRemapTransfer::PopMetaFlag()
{
    if (m_MetaMaskStack.size() > 1)
        m_MetaMaskStack.pop_back();
    m_CachedMetaMaskStackTop = m_MetaMaskStack.back();
}

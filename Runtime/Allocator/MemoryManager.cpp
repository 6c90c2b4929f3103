/*
 * Routes each labelled allocation to one of six allocators and keeps byte counts and peaks by
 * label. Allocate picks the allocator from the label, then charges the block; Reallocate and
 * Deallocate first check that this allocator owns the block, search the others if not, and fall
 * back to the system heap. The replaced global new and delete come through here too, so the
 * manager is built on first use inside a static area rather than on the heap. A failed allocation
 * is reported through OutOfMemoryError unless the caller's options ask for a plain null.
 */
#include "Runtime/Allocator/MemoryManager.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "Runtime/Allocator/Private/IphoneNewLabelAllocator.h"
#include "Runtime/Allocator/Private/LowLevelAllocator.h"
#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/Allocator/Private/StackAllocator.h"
#include "Runtime/Allocator/Private/TLSAllocator.h"
#include "Runtime/Allocator/Private/VornaDefaultAllocator.h"
#include "Runtime/Utilities/LogAssert.h"

typedef VornaDefaultAllocator<LowLevelAllocator> DefaultAllocator;

// 1 becomes 16, 16 stays 16 and 17 becomes 32. It is constexpr because the result sizes an array.
static constexpr size_t RoundUp16(size_t size)
{
    return (size + 15) & ~size_t(15);
}

// The manager and its six allocators live here; nothing placed in it is ever freed.
static const size_t kStaticAreaSize = RoundUp16(sizeof(MemoryManager))
    + RoundUp16(sizeof(TLSAllocator<StackAllocator>))
    + 4 * RoundUp16(sizeof(DefaultAllocator))
    + RoundUp16(sizeof(IphoneNewLabelAllocator));
// The base is aligned to 16 and each piece is rounded up to 16, so every object placed here starts
// on a multiple of 16. A further allocator needs its own term in kStaticAreaSize, or StaticAreaNew
// returns null for it.
alignas(16) static char s_StaticArea[kStaticAreaSize];
static size_t s_StaticAreaUsed = 0;

static void* StaticAreaAllocate(size_t size)
{
    size = RoundUp16(size);
    // Comparing with the space left, rather than adding to the space used, cannot overflow.
    if (size > kStaticAreaSize - s_StaticAreaUsed)
        return NULL;
    void* p = s_StaticArea + s_StaticAreaUsed;
    s_StaticAreaUsed += size;
    return p;
}

template<class T>
static T* StaticAreaNew(const char* name)
{
    void* p = StaticAreaAllocate(sizeof(T));
    return p != NULL ? new (p) T(name) : NULL;
}

static MemoryManager* CreateMemoryManager()
{
    // The labels come first because the constructor uses the kMem variables as indices into its
    // map.
    InitializeMemoryLabels();
    return new (StaticAreaAllocate(sizeof(MemoryManager))) MemoryManager();
}

MemoryManager& GetMemoryManager()
{
    // A static initialiser in another file may allocate before this file's own have run, so the
    // first caller builds the manager. Nothing in the construction may use the global operator
    // new, which would enter this function again while s_Manager is still being initialised.
    static MemoryManager* s_Manager = CreateMemoryManager();
    return *s_Manager;
}

// Built during static initialisation even when nothing allocates through the global operators.
static MemoryManager& s_ManagerAtStartup = GetMemoryManager();

MemoryManager::MemoryManager()
    : m_NumAllocators(0)
    , m_LabelledBytes(0)
    , m_LabelledPeak(0)
{
    m_FrameTempAllocator = StaticAreaNew<TLSAllocator<StackAllocator> >("ALLOC_TEMP_THREAD");
    BaseAllocator* defaultAllocator = StaticAreaNew<DefaultAllocator>("ALLOC_DEFAULT");
    BaseAllocator* newDeleteAllocator = StaticAreaNew<IphoneNewLabelAllocator>("IOS new_delete");
    BaseAllocator* gameObjectAllocator = StaticAreaNew<DefaultAllocator>("ALLOC_GAMEOBJECT");
    BaseAllocator* gfxAllocator = StaticAreaNew<DefaultAllocator>("ALLOC_GFX");
    BaseAllocator* profilerAllocator = StaticAreaNew<DefaultAllocator>("ALLOC_PROFILER");

    // This order fixes the indices seen by GetAllocatorAtIndex and the order in which owners are
    // searched and the overview is printed.
    BaseAllocator* created[] = { m_FrameTempAllocator, defaultAllocator, newDeleteAllocator,
                                 gameObjectAllocator, gfxAllocator, profilerAllocator };
    for (BaseAllocator* allocator : created)
        m_Allocators[m_NumAllocators++] = allocator;

    // Labels 0 to 72 start on the default allocator, 73 and up on the temporary one; the lines
    // after the loop then move single labels. Their temporary twins stay where they are.
    for (int label = 0; label < kMemLabelCount; label++)
    {
        m_AllocatorMap[label] = label < kMemLabelSeparator ? defaultAllocator : m_FrameTempAllocator;
        m_AllocationCounts[label].store(0, std::memory_order_relaxed);
        m_LabelBytes[label].store(0, std::memory_order_relaxed);
        m_LabelPeaks[label].store(0, std::memory_order_relaxed);
    }
    m_AllocatorMap[kMemNewDelete] = newDeleteAllocator;
    m_AllocatorMap[kMemBaseObject] = gameObjectAllocator;
    const MemLabelId gfxLabels[] = { kMemDynamicGeometry, kMemVertexData, kMemImmediateGeometry,
                                     kMemGeometry, kMemBatchedGeometry, kMemTexture };
    for (MemLabelId label : gfxLabels)
        m_AllocatorMap[label] = gfxAllocator;
    m_AllocatorMap[kMemProfiler] = profilerAllocator;
    m_AllocatorMap[kMemMemoryProfiler] = profilerAllocator;
    m_AllocatorMap[kMemMemoryProfilerString] = profilerAllocator;
}

BaseAllocator* MemoryManager::GetAllocatorAtIndex(int index) const
{
    return index >= 0 && index < m_NumAllocators ? m_Allocators[index] : NULL;
}

void MemoryManager::ReserveBookkeeping(MemLabelId label, size_t allocations)
{
    if (BaseAllocator* allocator = GetAllocator(label))
        allocator->ReserveBookkeeping(allocations);
}

// Null for a negative label or an unregistered custom one. The answer for a temporary label
// depends on the calling thread, so a block may be freed under a label that now leads elsewhere;
// Reallocate and Deallocate therefore check ownership.
BaseAllocator* MemoryManager::GetAllocator(MemLabelId label)
{
    if (label < 0)
        return NULL;
    if (label >= kMemLabelCount)
    {
        std::map<MemLabelId, BaseAllocator*>::const_iterator it = m_CustomAllocators.find(label);
        return it != m_CustomAllocators.end() ? it->second : NULL;
    }
    BaseAllocator* allocator = m_AllocatorMap[label];
    if (allocator != m_FrameTempAllocator)
        return allocator;
    // Temporary labels on a thread without a stack go to the default allocator.
    if (m_FrameTempAllocator->GetReservedSizeTotal() != 0)
        return m_FrameTempAllocator;
    return m_AllocatorMap[kMemDefault];
}

// Asks one allocator after another, so it serves as the slow path for when the label's own
// allocator does not know the block.
BaseAllocator* MemoryManager::GetAllocatorContainingPointer(const void* p)
{
    for (int i = 0; i < m_NumAllocators; i++)
    {
        if (m_Allocators[i]->Contains(p))
            return m_Allocators[i];
    }
    for (std::map<MemLabelId, BaseAllocator*>::const_iterator it = m_CustomAllocators.begin();
         it != m_CustomAllocators.end(); ++it)
    {
        if (it->second->Contains(p))
            return it->second;
    }
    return NULL;
}

// Alignments are powers of two; anything else is raised to the next one.
static size_t NormalizeAlignment(size_t align)
{
    if (align <= 1)
        return 1;
    // 24 becomes 32, while 16 stays. Above the highest power of two the shift runs out to 0, which
    // ends the loop, and the value is returned unchanged.
    size_t normalized = 1;
    while (normalized < align && normalized != 0)
        normalized <<= 1;
    return normalized != 0 ? normalized : align;
}

void* MemoryManager::Allocate(size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    // A request for nothing yields null without a count, a charge or a report.
    if (size == 0)
        return NULL;
    align = NormalizeAlignment(align);
    BaseAllocator* allocator = GetAllocator(label);
    void* p = allocator != NULL ? allocator->Allocate(size, align) : NULL;
    if (p != NULL)
    {
        CountAllocation(label);
        Charge(allocator, p, label);
    }
    if (p == NULL && (options & kAllocateOptionReturnNullIfOutOfMemory) == 0)
        OutOfMemoryError(size, align, label, file, line);
    return p;
}

void MemoryManager::CountAllocation(MemLabelId label)
{
    if (label >= 0 && label < kMemLabelCount)
        m_AllocationCounts[label].fetch_add(1, std::memory_order_relaxed);
}

static void RaisePeak(std::atomic<size_t>& peak, size_t now)
{
    // A failed exchange reloads seen. If this thread brings 150 against 100 and another stores 180
    // first, the retry sees 180 and stops, so the peak never falls.
    size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed))
    {
    }
}

// The label charged is the one the allocator reports back, which can differ from the one passed:
// the new_delete allocator answers kMemNewDelete for every block. Asking GetBlockCharge here and
// again at release makes both sides use the same label. Custom labels are not charged.
void MemoryManager::Charge(BaseAllocator* allocator, void* p, MemLabelId label)
{
    if (label < 0 || label >= kMemLabelCount)
        return;
    allocator->SetBlockLabel(p, label);
    int charged;
    size_t size;
    if (!allocator->GetBlockCharge(p, charged, size) || charged < 0 || charged >= kMemLabelCount)
        return;
    // fetch_add returns the total before the addition, so size is added again to get the new one.
    RaisePeak(m_LabelPeaks[charged], m_LabelBytes[charged].fetch_add(size, std::memory_order_relaxed) + size);
    RaisePeak(m_LabelledPeak, m_LabelledBytes.fetch_add(size, std::memory_order_relaxed) + size);
}

void MemoryManager::Discharge(MemLabelId label, size_t size)
{
    if (label < 0 || label >= kMemLabelCount)
        return;
    m_LabelBytes[label].fetch_sub(size, std::memory_order_relaxed);
    m_LabelledBytes.fetch_sub(size, std::memory_order_relaxed);
}

size_t MemoryManager::GetLabelBytes(MemLabelId label) const
{
    return label >= 0 && label < kMemLabelCount ? m_LabelBytes[label].load(std::memory_order_relaxed) : 0;
}

size_t MemoryManager::GetLabelPeakBytes(MemLabelId label) const
{
    return label >= 0 && label < kMemLabelCount ? m_LabelPeaks[label].load(std::memory_order_relaxed) : 0;
}

size_t MemoryManager::GetAllocationCount(MemLabelId label) const
{
    return label >= 0 && label < kMemLabelCount ? m_AllocationCounts[label].load(std::memory_order_relaxed) : 0;
}

void* MemoryManager::Reallocate(void* p, size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    // Shrinking to nothing releases the block, as the system realloc does.
    if (size == 0)
    {
        Deallocate(p, label);
        return NULL;
    }
    align = NormalizeAlignment(align);
    BaseAllocator* allocator = GetAllocator(label);
    // The label may differ from the one the block was allocated with, so the block stays with the
    // allocator that owns it.
    if (p != NULL && (allocator == NULL || !allocator->Contains(p)))
    {
        allocator = GetAllocatorContainingPointer(p);
        // A block that no allocator owns is taken to be from the system heap and is resized there,
        // without charges or a report.
        if (allocator == NULL)
            return realloc(p, size);
    }
    int oldLabel = -1;
    size_t oldSize = 0;
    // Read before the call, because p may no longer exist after it.
    const bool wasCharged = p != NULL && allocator != NULL && allocator->GetBlockCharge(p, oldLabel, oldSize);
    void* q = allocator != NULL ? allocator->Reallocate(p, size, align) : NULL;
    // Growing from null is a new allocation; resizing a live block is not counted again.
    if (p == NULL && q != NULL)
        CountAllocation(label);
    if (q != NULL)
    {
        // The old charge is dropped after success, since a failed resize leaves the old block
        // alive, and before the new charge, so the peak does not include both. Going from 100 to
        // 300 bytes with nothing else charged peaks at 300, not 400.
        if (wasCharged)
            Discharge(oldLabel, oldSize);
        Charge(allocator, q, label);
    }
    if (q == NULL && (options & kAllocateOptionReturnNullIfOutOfMemory) == 0)
        OutOfMemoryError(size, align, label, file, line);
    return q;
}

void MemoryManager::Deallocate(void* p, MemLabelId label)
{
    if (p == NULL)
        return;
    BaseAllocator* allocator = GetAllocator(label);
    if (allocator == NULL || !allocator->Contains(p))
        allocator = GetAllocatorContainingPointer(p);
    if (allocator != NULL)
    {
        int charged;
        size_t size;
        // The charge is read while the block still exists, as the allocator may keep it next to
        // the data.
        if (allocator->GetBlockCharge(p, charged, size))
            Discharge(charged, size);
        allocator->Deallocate(p);
    }
    else
        free(p);
}

void MemoryManager::ThreadInitialize(size_t stackSize)
{
    // Gives the calling thread its temporary stack; without one GetAllocator sends its temporary
    // labels to the default allocator.
    m_FrameTempAllocator->ThreadInitialize(stackSize);
}

void MemoryManager::ThreadCleanup()
{
    m_FrameTempAllocator->ThreadCleanup();
}

static const size_t kLineBufferSize = 10240;

template<class String>
static void AppendFormat(String& text, const char* format, ...) __attribute__((format(printf, 2, 3)));

template<class String>
static void AppendFormat(String& text, const char* format, ...)
{
    // Formatting happens on the stack, so just the append needs memory. vsnprintf cuts longer text
    // off at the buffer's size.
    char buffer[kLineBufferSize];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    text += buffer;
}

// A template because the same text goes into a std::string for callers and into a ReportString
// when memory has run out. Each allocator gets a summary line, and the one serving the label also
// gets its table of block sizes.
template<class String>
void MemoryManager::AppendMemoryOverview(String& text, MemLabelId label)
{
    BaseAllocator* serving = GetAllocator(label);
    text += "Memory overview\n\n";
    for (int i = 0; i < m_NumAllocators; i++)
    {
        BaseAllocator* allocator = m_Allocators[i];
        AppendFormat(text, "\n[ %s ] used: %zuB | peak: %zuB | reserved: %zuB \n", allocator->GetName(),
                     allocator->GetAllocatedMemorySize(), allocator->GetPeakAllocatedMemorySize(),
                     allocator->GetReservedSizeTotal());
        if (allocator != serving)
            continue;
        const int kBuckets = 30;
        // Zeroed first, since an allocator without bucket statistics leaves the arrays untouched;
        // its table then has a heading and no rows.
        unsigned freeCounts[kBuckets] = {};
        unsigned usedCounts[kBuckets] = {};
        allocator->GetFreeBucketStatistics(freeCounts, kBuckets);
        allocator->GetUsedBucketStatistics(usedCounts, kBuckets);
        AppendFormat(text, "%-15s|%10s|%10s|\n", "Size", "Num Used", "Num Free");
        for (int j = 0; j < kBuckets - 1; j++)
        {
            if (usedCounts[j] == 0 && freeCounts[j] == 0)
                continue;
            // Bucket j covers 2^j up to 2^(j+1) - 1, so j = 4 prints as 16-31.
            AppendFormat(text, "%7u-%-7u|%10u|%10u|\n", 1u << j, (1u << (j + 1)) - 1, usedCounts[j], freeCounts[j]);
        }
    }
}

void MemoryManager::GetMemoryOverview(std::string& text, MemLabelId label)
{
    AppendMemoryOverview(text, label);
}

typedef std::basic_string<char, std::char_traits<char>, stl_allocator<char> > ReportString;

// One flag for each thread, so a report on one thread does not silence a failure on another.
static thread_local bool s_ReportingOutOfMemory = false;

void MemoryManager::OutOfMemoryError(size_t size, size_t align, MemLabelId label, const char* file, int line)
{
    // A failure while the report itself is being built stays quiet.
    if (s_ReportingOutOfMemory)
        return;
    s_ReportingOutOfMemory = true;
    const char* labelName = GetMemoryLabelName(label);
    // Written to the stack before anything is allocated, so this part of the message survives when
    // the full report cannot be built.
    char head[kLineBufferSize];
    snprintf(head, sizeof(head),
             "Could not allocate memory: System out of memory!\n"
             "Trying to allocate: %zuB with %d alignment. MemoryLabel: %s\n"
             "Allocation happend at: Line:%d in %s\n",
             size, int(align), labelName != NULL ? labelName : "Custom", line, file != NULL ? file : "");
    ReportString text((stl_allocator<char>(kMemMemoryProfilerStringTemp)));
    bool built = false;
    try
    {
        // Asks for the space in one step, so that the later appends seldom need to grow the
        // string. If this fails, the nested call to OutOfMemoryError returns at once.
        text.reserve(30720);
        text += head;
        AppendMemoryOverview(text, label);
        // Set last, so a report cut short by an exception is not printed.
        built = true;
    }
    catch (const std::bad_alloc&)
    {
    }
    // Without memory even for the report, say what failed without the overview.
    ConsolePrintf("%s", built ? text.c_str() : head);
    // Logging may itself run out of memory. This function is also reached from the noexcept
    // labelled operator new, where an escaping exception would end the program.
    try
    {
        LogStringMode(built ? text.c_str() : head, kGraveError);
    }
    catch (const std::bad_alloc&)
    {
    }
    s_ReportingOutOfMemory = false;
}

void* MallocWithLabel(size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    return GetMemoryManager().Allocate(size, align, label, options, file, line);
}

void* ReallocWithLabel(void* p, size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    return GetMemoryManager().Reallocate(p, size, align, label, options, file, line);
}

void FreeWithLabel(void* p, MemLabelId label)
{
    GetMemoryManager().Deallocate(p, label);
}

void FreeWithLabel(void* p, MemLabelId label, const char* file, int line)
{
    FreeWithLabel(p, label);
}

void* operator new(size_t size, MemLabelId label, const char* file, int line) noexcept
{
    // Being noexcept, a null result makes the new-expression skip the constructor and yield null.
    return MallocWithLabel(size, kDefaultMemoryAlignment, label, kAllocateOptionNone, file, line);
}

// The language calls this form when a constructor throws inside the matching new-expression;
// ordinary destruction goes through DeleteWithLabel.
void operator delete(void* p, MemLabelId label, const char* file, int line) noexcept
{
    FreeWithLabel(p, label);
}

// The replaced global operators. Under VORNA_PLAIN_NEW (sanitizer builds) the toolchain's own
// operators over the plain system allocator stay in place.
#if !defined(VORNA_PLAIN_NEW)

static void* NewWithLabel(size_t size, const char* site)
{
    // Allocate answers null for zero bytes, but operator new must return a real pointer, so an
    // empty request becomes a small one.
    if (size == 0)
        size = 4;
    for (;;)
    {
        void* p = MallocWithLabel(size, kDefaultMemoryAlignment, kMemNewDelete, kAllocateOptionNone, site, 0);
        if (p != NULL)
            return p;
        // The handler is fetched anew on each round since it may replace itself. It has to free
        // memory, throw or not return, or the loop goes on, with a report for each failure.
        std::new_handler handler = std::get_new_handler();
        if (handler == NULL)
            throw std::bad_alloc();
        handler();
    }
}

void* operator new(size_t size)
{
    return NewWithLabel(size, "Overloaded New");
}

void* operator new[](size_t size)
{
    return NewWithLabel(size, "Overloaded New[]");
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    // Catches everything, as an installed handler may throw more than bad_alloc.
    try { return NewWithLabel(size, "Overloaded New"); }
    catch (...) { return NULL; }
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    try { return NewWithLabel(size, "Overloaded New[]"); }
    catch (...) { return NULL; }
}

// All six forms release under kMemNewDelete and ignore the size; Deallocate still finds the owner
// when the block came from another allocator.
void operator delete(void* p) noexcept { FreeWithLabel(p, kMemNewDelete); }
void operator delete[](void* p) noexcept { FreeWithLabel(p, kMemNewDelete); }
void operator delete(void* p, size_t) noexcept { FreeWithLabel(p, kMemNewDelete); }
void operator delete[](void* p, size_t) noexcept { FreeWithLabel(p, kMemNewDelete); }
void operator delete(void* p, const std::nothrow_t&) noexcept { FreeWithLabel(p, kMemNewDelete); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { FreeWithLabel(p, kMemNewDelete); }

#endif

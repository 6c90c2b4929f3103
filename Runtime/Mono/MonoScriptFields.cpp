/*
 * Carries the fields of a managed script object through the engine's transfers: writing a stream,
 * reading one, describing the layout as a type tree, and visiting or remapping object references.
 * TransferScriptInstance starts a walk that handles base classes first and then each field,
 * choosing a handler from the field's managed type. Serialisable classes and their arrays enter
 * the same walk again, one level deeper. The stream holds values without field names for nested
 * classes and arrays, so a rule that skips or orders fields must act alike when writing, reading
 * and building the type tree. Animation curves go through hooks kept in static state, which must
 * be installed beforehand.
 */
#include "Runtime/Mono/MonoScriptFields.h"

#include <string.h>

#include <string>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const TransferMetaFlags kScriptFieldFlags = 0x800;
// Used for single bool and byte fields. DispatchScriptArray arrives at the same value for a bool
// array in a type tree, as 0x800 + 0x100 = 0x900.
const TransferMetaFlags kScriptBoolFlags = 0x900;
// One of these bits is enough to leave a field out: static, readonly, or marked as not serialised.
// A C# const is static in metadata, so it is left out as well.
const UInt32 kNotSerializedFieldFlags = MONO_FIELD_ATTR_STATIC | MONO_FIELD_ATTR_INIT_ONLY | MONO_FIELD_ATTR_NOT_SERIALIZED;

// Takes over the attribute list and frees it on the path that reads it, so callers can pass the
// runtime's result straight in and must not use it afterwards. A null list means no attributes,
// and a null attribute class gives false.
bool CustomAttributesHold(MonoCustomAttrInfo* attributes, MonoClass* attributeClass)
{
    if (attributes == NULL)
        return false;
    bool has = attributeClass != NULL && mono_custom_attrs_has_attr(attributes, attributeClass);
    mono_custom_attrs_free(attributes);
    return has;
}

// The access level is a number in the low bits, not a set of flags: private is 1, internal 3,
// protected 4, protected internal 5 and public 6. Testing the private bit therefore also catches 3
// and 5, which are odd; 4 needs its own comparison, and 6 passes as public.
bool IsNonPublicField(UInt32 flags)
{
    return (flags & MONO_FIELD_ATTR_PRIVATE) != 0 || (flags & 0xF) == MONO_FIELD_ATTR_FAMILY;
}

// Gives direct access to the memory of the managed object, whose field offsets count from the
// object's start. T must have the same layout as the managed field. Meant for plain values:
// references go through mono_field_set_value, so that the garbage collector learns of the store.
template<class T>
T& FieldValue(MonoObject* instance, MonoClassField* field)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(instance) + mono_field_get_offset(field));
}

MonoObject* GetReferenceField(MonoObject* instance, MonoClassField* field)
{
    MonoObject* value = NULL;
    mono_field_get_value(instance, field, &value);
    return value;
}

// Carries a type as a function argument without building a value of it; the generic lambdas below
// read it back with decltype.
template<class T>
struct ValueTag
{
    typedef T type;
};

// Calls visit(ValueTag<T>()) with the engine value type standing for the managed class; false for none.
template<class Visit>
bool VisitEngineValueType(MonoClass* klass, const CommonScriptingClasses& common, bool withBounds, Visit visit)
{
    typedef CommonScriptingClasses C;
    // After this test a class missing from the common table, which is null there, cannot match by
    // accident.
    if (klass == NULL)
        return false;
    if (klass == common.GetClass(C::kVector3))
        visit(ValueTag<Vector3f>());
    else if (klass == common.GetClass(C::kVector2))
        visit(ValueTag<Vector2f>());
    else if (klass == common.GetClass(C::kVector4))
        visit(ValueTag<Vector4f>());
    else if (klass == common.GetClass(C::kRect))
        visit(ValueTag<Rectf>());
    else if (klass == common.GetClass(C::kQuaternion))
        visit(ValueTag<Quaternionf>());
    else if (klass == common.GetClass(C::kMatrix4x4))
        visit(ValueTag<Matrix4x4f>());
    else if (withBounds && klass == common.GetClass(C::kBounds))
        visit(ValueTag<AABB>());
    else if (klass == common.GetClass(C::kColor))
        visit(ValueTag<ColorRGBAf>());
    else if (klass == common.GetClass(C::kColor32))
        visit(ValueTag<ColorRGBA32>());
    else if (klass == common.GetClass(C::kLayerMask))
        visit(ValueTag<BitField>());
    else
        return false;
    return true;
}

// Moves a plain value directly between the object's memory and the transfer. Without an instance a
// placeholder takes its place, so a type tree can be built from the class alone and a reader still
// consumes the value. A remap pass has nothing to do here, since plain values hold no references.
template<class T, class TransferFunction>
void TransferScriptValueField(MonoObject* instance, MonoClassField* field, const char* name, TransferFunction& transfer, TransferMetaFlags metaFlags)
{
    if (transfer.IsRemapPPtrTransfer())
        return;
    if (instance != NULL)
    {
        transfer.Transfer(FieldValue<T>(instance, field), name, metaFlags);
        return;
    }
    T placeholder = T();
    transfer.Transfer(placeholder, name, metaFlags);
}

// A managed string is an object of its own, so its text travels through a std::string: taken from
// the field before a write, and put into the field as a new string after a read.
template<class TransferFunction>
void TransferScriptStringField(MonoObject* instance, MonoClassField* field, const char* name, TransferFunction& transfer)
{
    if (transfer.IsRemapPPtrTransfer())
        return;
    std::string text;
    if (transfer.IsWriting() && instance != NULL)
        text = ScriptingStringToStdString(reinterpret_cast<MonoString*>(GetReferenceField(instance, field)));
    transfer.Transfer(text, name, kScriptFieldFlags);
    if (transfer.IsReading() && instance != NULL)
        mono_field_set_value(instance, field, ScriptingStringFromStdString(text));
}

std::string MakeScriptPPtrTypeName(MonoClass* klass)
{
    return std::string("PPtr<$") + (klass != NULL ? mono_class_get_name(klass) : "") + ">";
}

// A reference whose object is not of the field's class is stored as null: a damaged file must
// not put, say, a material into a transform field.
MonoObject* ReferenceForField(SInt32 instanceID, MonoClass* fieldClass, bool loadingThread)
{
    // A derived class passes the instance test, so a field declared with a base type accepts it.
    MonoObject* object = InstanceIDToScriptingObjectThreaded(instanceID, loadingThread);
    if (object != NULL && mono_object_isinst(object, fieldClass) == NULL)
        return NULL;
    return object;
}

template<class TransferFunction>
void TransferScriptObjectReference(MonoObject* instance, MonoClassField* field, const char* name, MonoClass* klass, TransferFunction& transfer, TransferMetaFlags metaFlags)
{
    PPtr<Object> reference;
    // A remap needs the current ID as its input and a write needs it as its value; when reading,
    // the reference starts empty and is filled by the transfer.
    if (!transfer.IsReading() && instance != NULL)
        reference.SetInstanceID(GetScriptingWrapperInstanceID(GetReferenceField(instance, field)));
    std::string typeName = MakeScriptPPtrTypeName(klass);
    transfer.TransferWithTypeString(reference, name, typeName.c_str(), metaFlags);
    // A remap that only collects references must leave the object as it is, so the field is
    // written back only when the pass also reads new IDs.
    if (instance != NULL && (transfer.IsReading() || (transfer.IsRemapPPtrTransfer() && transfer.IsReadingPPtr())))
    {
        // The lookup is told whether it runs for a threaded load, as given by the transfer's own
        // flags.
        bool loadingThread = (transfer.GetFlags() & kThreadedSerialization) != 0;
        mono_field_set_value(instance, field, ReferenceForField(reference.GetInstanceID(), klass, loadingThread));
    }
}

// Held as a copy, so the caller's structure need not outlive SetAnimationCurveFieldHooks. The flag
// below says whether the entries may be called.
AnimationCurveFieldHooks s_CurveFieldHooks;
bool s_CurveFieldHooksInstalled = false;

// The managed curve's first instance field holds the native curve's address.
void* NativeCurveOfManagedCurve(MonoObject* curve)
{
    MonoClassField* field = GetFirstInstanceField(mono_object_get_class(curve));
    // Only a first field of native integer type can hold the address. With any other layout the
    // value must not be read as a pointer, so the curve counts as having no native part.
    if (field == NULL || mono_type_get_type(mono_field_get_type(field)) != MONO_TYPE_I)
        return NULL;
    void* native = NULL;
    mono_field_get_value(curve, field, &native);
    return native;
}

void* GetAnimationCurveOfField(MonoClassField* field, MonoObject* instance, MonoClass* curveClass)
{
    if (instance == NULL)
        return NULL;
    MonoObject* curve = GetReferenceField(instance, field);
    // A null curve field is filled with a newly constructed curve in every pass, so even a write
    // can change the object. The constructor has to run before the native address is read from it.
    if (curve == NULL)
    {
        curve = mono_object_new(mono_domain_get(), curveClass);
        if (curve == NULL)
            return NULL;
        RunDefaultConstructorLogged(curve);
        mono_field_set_value(instance, field, curve);
    }
    return NativeCurveOfManagedCurve(curve);
}

// The overloads choose the hook by the type of the transfer at compile time. The one for remapping
// is empty, so a remap pass does not look inside curves.
void TransferNativeCurve(void* curve, const char* name, StreamWriteTransfer& transfer, TransferMetaFlags metaFlags)
{
    s_CurveFieldHooks.TransferWrite(curve, transfer, name, metaFlags);
}

void TransferNativeCurve(void* curve, const char* name, StreamReadTransfer& transfer, TransferMetaFlags metaFlags)
{
    s_CurveFieldHooks.TransferRead(curve, transfer, name, metaFlags);
}

void TransferNativeCurve(void* curve, const char* name, TypeTreeTransfer& transfer, TransferMetaFlags metaFlags)
{
    s_CurveFieldHooks.TransferTypeTree(curve, transfer, name, metaFlags);
}

void TransferNativeCurve(void*, const char*, PPtrRemapTransfer&, TransferMetaFlags)
{
}

// A managed curve without a native one is left out, so a stream and its type tree stay alike.
template<class TransferFunction>
void TransferScriptAnimationCurveField(MonoObject* instance, MonoClassField* field, const char* name, MonoClass* curveClass, TransferFunction& transfer)
{
    // Without hooks the field is left out of streams and type trees alike, which keeps their
    // layouts matching.
    if (!s_CurveFieldHooksInstalled)
        return;
    void* curve = GetAnimationCurveOfField(field, instance, curveClass);
    // A null curve is passed on only when there is no instance, as when a type tree is built from
    // a class; the hook must then cope with a null curve.
    if (curve == NULL && instance != NULL)
        return;
    TransferNativeCurve(curve, name, transfer, kScriptFieldFlags);
}

void LogUnsupportedEnum(const char* name)
{
    ErrorString(Format("Unsupported enum type: %s", name));
}

// Admits classes from any assembly in the manager's list, the engine's own included, but not from
// the core library, so types such as System collections are not walked as script classes.
bool IsLoadedScriptImage(MonoImage* image)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL && image != mono_get_corlib() && manager->GetAssemblyIndexFromImage(image) >= 0;
}

// Fills the state for walking a field's own class one level down. A false result means the field
// is left out, either because the class is not marked serialisable, is not from a loaded script
// image, or could not be created.
bool PrepareNestedScriptClass(MonoClassField* field, MonoClass* klass, const ScriptTransferState& state, ScriptTransferState& nested)
{
    if ((mono_class_get_flags(klass) & MONO_TYPE_ATTR_SERIALIZABLE) == 0 || !IsLoadedScriptImage(mono_class_get_image(klass)))
        return false;
    MonoObject* object = NULL;
    if (state.instance != NULL)
    {
        object = GetReferenceField(state.instance, field);
        // A nested object is not stored as null: a missing one is constructed and put into the
        // field, also while writing. The stream has no marker for null, so the fields must always
        // be there to be written or read.
        if (object == NULL)
        {
            object = mono_object_new(mono_domain_get(), klass);
            if (object != NULL)
            {
                RunDefaultConstructorLogged(object);
                mono_field_set_value(state.instance, field, object);
            }
        }
    }
    else
        object = mono_object_new(mono_domain_get(), klass);
    // With no holder, the object was only allocated and its constructor not run; it serves as a
    // sample for describing the layout.
    nested.instance = object;
    nested.klass = klass;
    // The attribute is looked up again for the nested class, as the holder's setting does not
    // extend to it.
    nested.serializePrivate = HasSerializePrivateVariables(klass, *state.common);
    nested.common = state.common;
    nested.depth = state.depth + 1;
    return object != NULL;
}

// Declared without a general body on purpose of type checking by specialisation: a new transfer
// type needs its own version below, or the program does not link.
template<class TransferFunction>
void TransferNestedScriptClass(const ScriptTransferState& nested, const char* name, MonoClass* klass, TransferFunction& transfer);

// Only the type tree gets a node named after the class, with the fields as its children. The two
// stream versions write or read the fields in line, with nothing before or after them.
template<>
void TransferNestedScriptClass(const ScriptTransferState& nested, const char* name, MonoClass* klass, TypeTreeTransfer& transfer)
{
    transfer.BeginTransfer(name, mono_class_get_name(klass), NULL, kScriptFieldFlags);
    TransferScriptFields(nested, transfer);
    transfer.EndTransfer();
}

template<>
void TransferNestedScriptClass(const ScriptTransferState& nested, const char*, MonoClass*, PPtrRemapTransfer& transfer)
{
    // References met inside the nested class are visited under this flag; the push and pop must
    // stay paired around the walk.
    transfer.PushMetaFlag(kScriptFieldFlags);
    TransferScriptFields(nested, transfer);
    transfer.PopMetaFlag();
}

template<>
void TransferNestedScriptClass(const ScriptTransferState& nested, const char*, MonoClass*, StreamWriteTransfer& transfer)
{
    TransferScriptFields(nested, transfer);
}

template<>
void TransferNestedScriptClass(const ScriptTransferState& nested, const char*, MonoClass*, StreamReadTransfer& transfer)
{
    TransferScriptFields(nested, transfer);
}

// A GUI style has a managed Apply method, called once its fields have new values, whether from a
// read or from remapped references. The test is on the class level being walked, so for a class
// derived from GUIStyle it runs when the GUIStyle level ends, before the derived fields are
// transferred.
template<class TransferFunction>
void ApplyGUIStyleAfterTransfer(const ScriptTransferState& state, TransferFunction& transfer)
{
    bool applies = transfer.IsReading() || (transfer.IsRemapPPtrTransfer() && transfer.IsReadingPPtr());
    if (applies && state.instance != NULL && state.klass == state.common->GetClass(CommonScriptingClasses::kGUIStyle))
        CallMonoMethodByName(state.instance, "Apply", NULL, NULL);
}

// Where a field's managed array lives: for a list, the list object, its items field and its count.
struct ScriptArrayInfo
{
    // For a plain array this is the object that holds the field, and null when only the layout is
    // wanted; for a list it is the list itself.
    MonoObject* instance;
    MonoClassField* field;
    // Null marks a plain array, whose length is its count.
    MonoClassField* sizeSlot;
    MonoClass* elementClass;
    int elementKind;
    // Set for lists only, so that TransferScriptArrayField can store a newly made list in the
    // holder.
    MonoObject* list;
};

MonoObject* NewConstructedObject(MonoClass* klass)
{
    MonoObject* object = mono_object_new(mono_domain_get(), klass);
    if (object != NULL)
        RunDefaultConstructorLogged(object);
    return object;
}

// Reduces arrays and generic lists to one description, so the code after it deals only with an
// array field and an optional count. Returns false for any other generic type, or if the element
// class cannot be found.
bool GetScriptArrayInfo(int kind, MonoType* type, MonoObject* holder, MonoClassField* holdingField, ScriptArrayInfo& info)
{
    info.instance = holder;
    info.field = holdingField;
    info.sizeSlot = NULL;
    info.list = NULL;
    MonoType* arrayType = type;
    if (kind == MONO_TYPE_GENERICINST)
    {
        MonoClass* listClass = mono_class_from_mono_type(type);
        // A list is recognised by its class name together with the core library image, so a
        // script's own class of that name is not taken for one.
        if (listClass == NULL || mono_class_get_image(listClass) != mono_get_corlib() || strcmp(mono_class_get_name(listClass), "List`1") != 0)
            return false;
        // These are the private fields of the core library's list. If either were missing under
        // this name, lists would be skipped.
        MonoClassField* items = mono_class_get_field_from_name(listClass, "_items");
        MonoClassField* size = mono_class_get_field_from_name(listClass, "_size");
        if (items == NULL || size == NULL)
            return false;
        MonoObject* list = holder != NULL ? GetReferenceField(holder, holdingField) : NULL;
        // With a holder the new list is constructed, as the script will use it. Without one it is
        // only allocated, so its items field is null and it counts as empty. The list is not yet
        // stored in the holder here.
        if (list == NULL)
            list = holder != NULL ? NewConstructedObject(listClass) : mono_object_new(mono_domain_get(), listClass);
        if (list == NULL)
            return false;
        info.instance = list;
        info.field = items;
        info.sizeSlot = size;
        info.list = list;
        // Taken from the closed list type, so the element class is the actual type argument.
        arrayType = mono_field_get_type(items);
    }
    MonoClass* arrayClass = mono_class_from_mono_type(arrayType);
    info.elementClass = arrayClass != NULL ? mono_class_get_element_class(arrayClass) : NULL;
    if (info.elementClass == NULL)
        return false;
    info.elementKind = mono_type_get_type(mono_class_get_type(info.elementClass));
    return true;
}

MonoArray* GetArrayField(const ScriptArrayInfo& info)
{
    return info.instance != NULL ? reinterpret_cast<MonoArray*>(GetReferenceField(info.instance, info.field)) : NULL;
}

// A list's array is usually longer than its contents, so its size field decides, kept within the
// array. With an array of 8, a size of 3 gives 3, a size of -1 gives 0, and a size of 12 gives 8.
size_t ScriptArrayCount(const ScriptArrayInfo& info, MonoArray* array)
{
    if (array == NULL)
        return 0;
    size_t length = mono_array_length(array);
    if (info.sizeSlot == NULL)
        return length;
    int size = FieldValue<int>(info.instance, info.sizeSlot);
    return size < 0 ? 0 : ((size_t)size < length ? (size_t)size : length);
}

// Replaces the array and, for a list, sets the size to match, since a list with a new array and
// its old size would show the wrong elements. Without an instance the array is simply dropped.
void StoreScriptArray(const ScriptArrayInfo& info, MonoArray* array, size_t count)
{
    if (info.instance == NULL)
        return;
    mono_field_set_value(info.instance, info.field, array);
    if (info.sizeSlot != NULL)
        FieldValue<int>(info.instance, info.sizeSlot) = (int)count;
}

MonoArray* NewScriptArray(MonoClass* elementClass, size_t count)
{
    return mono_array_new(mono_domain_get(), elementClass, count);
}

// Copies element by element, stepping by the managed element size and copying the size of T, so T
// must have the layout of the element. A null array has count 0, so its address is not taken.
template<class T>
void ReadValueArrayElements(const ScriptArrayInfo& info, std::vector<T>& values)
{
    MonoArray* array = GetArrayField(info);
    size_t count = ScriptArrayCount(info, array);
    values.resize(count);
    int stride = mono_class_array_element_size(info.elementClass);
    for (size_t i = 0; i < count; i++)
        memcpy(&values[i], mono_array_addr_with_size(array, stride, i), sizeof(T));
}

template<class T, class TransferFunction>
void TransferScriptValueArray(const ScriptArrayInfo& info, const char* name, TransferFunction& transfer, TransferMetaFlags metaFlags)
{
    if (transfer.IsRemapPPtrTransfer())
        return;
    std::vector<T> values;
    // A type tree needs only the element type, so the values stay empty for it.
    if (transfer.IsWriting())
        ReadValueArrayElements(info, values);
    transfer.Transfer(values, name, metaFlags);
    if (!transfer.IsReading())
        return;
    // Reading makes a new array even for zero elements. A null array is written with count 0 and
    // so comes back as an empty one.
    MonoArray* array = NewScriptArray(info.elementClass, values.size());
    int stride = mono_class_array_element_size(info.elementClass);
    for (size_t i = 0; i < values.size(); i++)
        memcpy(mono_array_addr_with_size(array, stride, i), &values[i], sizeof(T));
    StoreScriptArray(info, array, values.size());
}

template<class TransferFunction>
void TransferScriptStringArray(const ScriptArrayInfo& info, const char* name, TransferFunction& transfer, TransferMetaFlags metaFlags)
{
    if (transfer.IsRemapPPtrTransfer())
        return;
    std::vector<std::string> values;
    if (transfer.IsWriting())
    {
        MonoArray* array = GetArrayField(info);
        size_t count = ScriptArrayCount(info, array);
        values.resize(count);
        for (size_t i = 0; i < count; i++)
            values[i] = ScriptingStringToStdString(mono_array_get(array, MonoString*, i));
    }
    transfer.Transfer(values, name, metaFlags);
    if (!transfer.IsReading())
        return;
    MonoArray* array = NewScriptArray(info.elementClass, values.size());
    // Elements that are objects are stored with the reference setter, which informs the garbage
    // collector; the raw copy used for plain values would not.
    for (size_t i = 0; i < values.size(); i++)
        mono_array_setref(array, i, ScriptingStringFromStdString(values[i]));
    StoreScriptArray(info, array, values.size());
}

// Turns the wrapper objects into instance IDs, the form in which references are stored and
// remapped.
void CollectReferenceIDs(const ScriptArrayInfo& info, std::vector<SInt32>& ids)
{
    MonoArray* array = GetArrayField(info);
    size_t count = ScriptArrayCount(info, array);
    ids.resize(count);
    for (size_t i = 0; i < count; i++)
        ids[i] = GetScriptingWrapperInstanceID(mono_array_get(array, MonoObject*, i));
}

// Each ID is checked against the element class, so an object of the wrong class becomes a null
// element while the positions of the others stay the same.
void StoreReferenceArray(const ScriptArrayInfo& info, const std::vector<SInt32>& ids, bool loadingThread)
{
    MonoArray* array = NewScriptArray(info.elementClass, ids.size());
    for (size_t i = 0; i < ids.size(); i++)
        mono_array_setref(array, i, ReferenceForField(ids[i], info.elementClass, loadingThread));
    StoreScriptArray(info, array, ids.size());
}

bool IsLoadingThread(const TransferBase& transfer)
{
    return (transfer.GetFlags() & kThreadedSerialization) != 0;
}

// Writes the count and then one reference per element, without names. The reader below must take
// the same sequence, and the type tree version describes it.
void TransferScriptObjectReferenceArray(const ScriptArrayInfo& info, const char*, StreamWriteTransfer& transfer, TransferMetaFlags)
{
    std::vector<SInt32> ids;
    CollectReferenceIDs(info, ids);
    SInt32 count = (SInt32)ids.size();
    transfer.Transfer(count, "size");
    for (SInt32& id : ids)
        transfer.TransferPPtr(id);
}

void TransferScriptObjectReferenceArray(const ScriptArrayInfo& info, const char*, StreamReadTransfer& transfer, TransferMetaFlags)
{
    const size_t kPPtrBytes = 8;
    SInt32 count = 0;
    // The smallest size of a stored reference goes along with the count, so that the count can be
    // held against the data before the vector is sized from it.
    transfer.ReadArraySize(count, kPPtrBytes);
    std::vector<SInt32> ids(count);
    for (SInt32& id : ids)
        transfer.TransferPPtr(id);
    StoreReferenceArray(info, ids, IsLoadingThread(transfer));
}

void TransferScriptObjectReferenceArray(const ScriptArrayInfo& info, const char* name, TypeTreeTransfer& transfer, TransferMetaFlags metaFlags)
{
    SInt32 size = 0;
    PPtr<Object> element;
    std::string typeName = MakeScriptPPtrTypeName(info.elementClass);
    transfer.BeginTransfer(name, "vector", NULL, metaFlags);
    transfer.BeginArrayTransfer("Array", "Array", size, kNoTransferFlags);
    // One sample element describes the type of all of them, whatever the real count is.
    transfer.TransferWithTypeString(element, "data", typeName.c_str());
    transfer.EndArrayTransfer();
    transfer.EndTransfer();
}

void TransferScriptObjectReferenceArray(const ScriptArrayInfo& info, const char*, PPtrRemapTransfer& transfer, TransferMetaFlags metaFlags)
{
    std::vector<SInt32> ids;
    CollectReferenceIDs(info, ids);
    transfer.PushMetaFlag(metaFlags);
    // Each ID is passed by reference and may be replaced in place; the array is rebuilt from the
    // results only when the pass reads IDs back.
    for (SInt32& id : ids)
        transfer.TransferPPtr(id);
    transfer.PopMetaFlag();
    if (transfer.IsReadingPPtr())
        StoreReferenceArray(info, ids, IsLoadingThread(transfer));
}

struct ScriptClassArrayState
{
    const ScriptArrayInfo* info;
    // Current array, which ResizeScriptClassArray may replace; it is null when the field has none.
    MonoArray* array;
    const CommonScriptingClasses* common;
    // One more than the holder's depth, so that arrays count towards the nesting limit just as
    // nested objects do.
    int elementDepth;
};

bool IsAdmittedScriptClass(MonoClass* klass)
{
    return (mono_class_get_flags(klass) & MONO_TYPE_ATTR_SERIALIZABLE) != 0 && IsLoadedScriptImage(mono_class_get_image(klass));
}

ScriptTransferState ScriptArrayElementState(const ScriptClassArrayState& state, MonoObject* element)
{
    MonoClass* klass = state.info->elementClass;
    ScriptTransferState elementState = { element, klass, HasSerializePrivateVariables(klass, *state.common), state.common, state.elementDepth };
    return elementState;
}

// A null element is constructed and kept in the array, also while writing, because the stream
// holds an element's fields without a marker for null.
MonoObject* GetOrCreateScriptArrayElement(ScriptClassArrayState& state, size_t index)
{
    MonoObject* element = mono_array_get(state.array, MonoObject*, index);
    if (element == NULL)
    {
        element = NewConstructedObject(state.info->elementClass);
        mono_array_setref(state.array, index, element);
    }
    return element;
}

// An array that already has the right length is kept along with its elements, so fields that are
// not transferred keep their values. A list holding 3 items in an array of 4 gets a new array when
// 3 are read, since 4 differs from 3, but keeps the old one when 4 are read. The size field is set
// either way.
void ResizeScriptClassArray(ScriptClassArrayState& state, size_t length)
{
    if (state.array == NULL || mono_array_length(state.array) != length)
    {
        state.array = NewScriptArray(state.info->elementClass, length);
        if (state.info->instance != NULL)
            mono_field_set_value(state.info->instance, state.info->field, state.array);
    }
    if (state.info->sizeSlot != NULL && state.info->instance != NULL)
        FieldValue<int>(state.info->instance, state.info->sizeSlot) = (int)length;
}

template<class TransferFunction>
void TransferScriptClassArrayElements(ScriptClassArrayState& state, size_t count, TransferFunction& transfer)
{
    for (size_t i = 0; i < count; i++)
        TransferScriptFields(ScriptArrayElementState(state, GetOrCreateScriptArrayElement(state, i)), transfer);
}

void TransferScriptClassArray(ScriptClassArrayState& state, const char*, StreamWriteTransfer& transfer, TransferMetaFlags)
{
    SInt32 count = (SInt32)ScriptArrayCount(*state.info, state.array);
    transfer.Transfer(count, "size");
    // The elements follow the count directly, each as its bare fields in walk order.
    TransferScriptClassArrayElements(state, (size_t)count, transfer);
}

void TransferScriptClassArray(ScriptClassArrayState& state, const char*, StreamReadTransfer& transfer, TransferMetaFlags)
{
    // Every element is held to at least one byte, so a damaged count cannot create objects without end.
    SInt32 count = 0;
    transfer.ReadArraySize(count, 1);
    // Must come before the elements are read, as they are created in, and read into, the array
    // this leaves in the state.
    ResizeScriptClassArray(state, (size_t)count);
    TransferScriptClassArrayElements(state, (size_t)count, transfer);
}

void TransferScriptClassArray(ScriptClassArrayState& state, const char* name, TypeTreeTransfer& transfer, TransferMetaFlags metaFlags)
{
    MonoClass* klass = state.info->elementClass;
    SInt32 size = 0;
    transfer.BeginTransfer(name, mono_class_get_name(klass), NULL, metaFlags);
    transfer.BeginArrayTransfer("Array", "Array", size, kNoTransferFlags);
    transfer.BeginTransfer("data", "Generic Mono", NULL, kNoTransferFlags);
    // The sample is allocated without running its constructor, since only its class matters here.
    // The depth limit ends this recursion for a class that holds an array of itself.
    TransferScriptFields(ScriptArrayElementState(state, mono_object_new(mono_domain_get(), klass)), transfer);
    transfer.EndTransfer();
    transfer.EndArrayTransfer();
    transfer.EndTransfer();
}

void TransferScriptClassArray(ScriptClassArrayState& state, const char*, PPtrRemapTransfer& transfer, TransferMetaFlags metaFlags)
{
    transfer.PushMetaFlag(metaFlags);
    // Nothing is resized in a remap pass, and a null array is left null.
    if (state.array != NULL)
        TransferScriptClassArrayElements(state, ScriptArrayCount(*state.info, state.array), transfer);
    transfer.PopMetaFlag();
}

// Returns false when the field ends without its list being stored.
template<class TransferFunction>
bool DispatchScriptArray(const ScriptArrayInfo& info, const char* name, const ScriptTransferState& holder, TransferFunction& transfer, TransferMetaFlags metaFlags)
{
    const CommonScriptingClasses& common = *holder.common;
    MonoClass* klass = info.elementClass;
    int kind = info.elementKind;
    // The order matters: simple kinds first, then engine value types by class, enums, engine
    // object references, and last serialisable script classes. An element type that matches no
    // branch, such as double, gives false. Bounds is switched off in this path, so it is stored as
    // a single field but not as an array.
    if (kind == MONO_TYPE_I4)
        TransferScriptValueArray<int>(info, name, transfer, metaFlags);
    else if (kind == MONO_TYPE_R4)
        TransferScriptValueArray<float>(info, name, transfer, metaFlags);
    else if (kind == MONO_TYPE_U1)
        TransferScriptValueArray<UInt8>(info, name, transfer, metaFlags);
    else if (kind == MONO_TYPE_STRING)
        TransferScriptStringArray(info, name, transfer, metaFlags);
    else if (VisitEngineValueType(klass, common, false, [&](auto tag) {
                 TransferScriptValueArray<typename decltype(tag)::type>(info, name, transfer, metaFlags);
             }))
    {
    }
    else if (kind == MONO_TYPE_BOOLEAN)
        TransferScriptValueArray<UInt8>(info, name, transfer, transfer.IsTypeTreeTransfer() ? metaFlags + 0x100 : metaFlags);
    else if (mono_class_is_enum(klass))
    {
        // An enum array is moved as its underlying numbers, which works for byte and int only, as
        // for single enum fields.
        int baseKind = mono_type_get_type(mono_class_enum_basetype(klass));
        if (baseKind == MONO_TYPE_U1)
            TransferScriptValueArray<UInt8>(info, name, transfer, metaFlags);
        else if (baseKind == MONO_TYPE_I4)
            TransferScriptValueArray<int>(info, name, transfer, metaFlags);
        else
        {
            LogUnsupportedEnum(name);
            return false;
        }
    }
    else if (ScriptingClassToClassID(klass) != -1)
        TransferScriptObjectReferenceArray(info, name, transfer, metaFlags);
    else if (kind != MONO_TYPE_CLASS || holder.depth > 7 || !IsAdmittedScriptClass(klass))
        return false;
    else
    {
        // The state points at the caller's description, so it must not outlive this call.
        ScriptClassArrayState state = { &info, GetArrayField(info), holder.common, holder.depth + 1 };
        TransferScriptClassArray(state, name, transfer, metaFlags);
    }
    return true;
}

template<class TransferFunction>
void TransferScriptArrayField(MonoObject* instance, MonoClassField* field, const char* name, const ScriptTransferState& state, TransferFunction& transfer, MonoType* type, int kind, TransferMetaFlags metaFlags)
{
    ScriptArrayInfo info;
    if (!GetScriptArrayInfo(kind, type, instance, field, info))
        return;
    // The list goes into the holder only after its elements were accepted. A null list of an
    // unsupported element type thus stays null, while an existing list is merely stored again.
    if (DispatchScriptArray(info, name, state, transfer, metaFlags) && info.list != NULL && instance != NULL)
        mono_field_set_value(instance, field, info.list);
}

// Returns false when the walk of this class stops at this field.
template<class TransferFunction>
bool TransferScriptField(const ScriptTransferState& state, MonoClassField* field, TransferFunction& transfer)
{
    UInt32 flags = mono_field_get_flags(field);
    if ((flags & kNotSerializedFieldFlags) != 0)
        return true;
    const CommonScriptingClasses& common = *state.common;
    // A field that is not public takes part only if its class has the attribute for private
    // variables or the field itself has SerializeField. The field's attributes come last in the
    // test because fetching them costs an allocation.
    if (IsNonPublicField(flags) && !state.serializePrivate &&
        !CustomAttributesHold(mono_custom_attrs_from_field(state.klass, field), common.GetClass(CommonScriptingClasses::kSerializeField)))
        return true;

    const char* name = mono_field_get_name(field);
    MonoObject* instance = state.instance;
    MonoType* type = mono_field_get_type(field);
    int kind = mono_type_get_type(type);
    switch (kind)
    {
    case MONO_TYPE_BOOLEAN:
    case MONO_TYPE_U1:
        TransferScriptValueField<UInt8>(instance, field, name, transfer, kScriptBoolFlags);
        // A single byte would leave the stream unaligned for the next field, so padding follows in
        // writing and reading alike.
        transfer.Align();
        return true;
    case MONO_TYPE_I4:
        TransferScriptValueField<int>(instance, field, name, transfer, kScriptFieldFlags);
        return true;
    case MONO_TYPE_R4:
        TransferScriptValueField<float>(instance, field, name, transfer, kScriptFieldFlags);
        return true;
    case MONO_TYPE_R8:
        TransferScriptValueField<double>(instance, field, name, transfer, kScriptFieldFlags);
        return true;
    case MONO_TYPE_STRING:
        TransferScriptStringField(instance, field, name, transfer);
        return true;
    case MONO_TYPE_VALUETYPE:
    {
        MonoClass* klass = mono_type_get_class(type);
        // Bounds is allowed here. A struct that is neither an engine value type nor an enum falls
        // through and is skipped, without stopping the walk.
        if (VisitEngineValueType(klass, common, true, [&](auto tag) {
                TransferScriptValueField<typename decltype(tag)::type>(instance, field, name, transfer, kScriptFieldFlags);
            }))
            return true;
        if (klass != NULL && mono_class_is_enum(klass))
        {
            int baseKind = mono_type_get_type(mono_class_enum_basetype(klass));
            if (baseKind == MONO_TYPE_U1)
            {
                TransferScriptValueField<UInt8>(instance, field, name, transfer, kScriptFieldFlags);
                transfer.Align();
            }
            else if (baseKind == MONO_TYPE_I4)
                TransferScriptValueField<int>(instance, field, name, transfer, kScriptFieldFlags);
            else
                LogUnsupportedEnum(name);
        }
        return true;
    }
    case MONO_TYPE_CLASS:
    {
        MonoClass* klass = mono_type_get_class(type);
        if (klass == NULL)
            return true;
        // Engine object classes must be tried before the nested case: they are stored as
        // references to an object, not by walking their fields.
        if (ScriptingClassToClassID(klass) != -1)
        {
            TransferScriptObjectReference(instance, field, name, klass, transfer, kScriptFieldFlags);
            return true;
        }
        if (klass == common.GetClass(CommonScriptingClasses::kAnimationCurve))
        {
            TransferScriptAnimationCurveField(instance, field, name, klass, transfer);
            return true;
        }
        // A field of the class being walked is skipped. For a Node with a field of type Node, each
        // null would otherwise be filled with another Node, whose own field would be filled in
        // turn.
        if (klass == state.klass)
            return true;
        // Longer cycles, such as A holding B holding A, are ended by depth. The outermost object
        // has depth 0 and nested ones reach at most 8; at depth 8 such a field ends the walk of
        // its class, and the fields after it are left out too. This depends only on classes and
        // depth, so writing, reading and the type tree agree.
        if (state.depth > 7)
            return false;
        ScriptTransferState nested;
        if (PrepareNestedScriptClass(field, klass, state, nested))
            TransferNestedScriptClass(nested, name, klass, transfer);
        return true;
    }
    // Of the generic types only the core library's list gets through; GetScriptArrayInfo turns the
    // others away and they are skipped.
    case MONO_TYPE_GENERICINST:
    case MONO_TYPE_SZARRAY:
        TransferScriptArrayField(instance, field, name, state, transfer, type, kind, kScriptFieldFlags);
        return true;
    default:
        return true;
    }
}
} // namespace

void SetAnimationCurveFieldHooks(const AnimationCurveFieldHooks* hooks)
{
    s_CurveFieldHooks = hooks != NULL ? *hooks : AnimationCurveFieldHooks();
    // All three entries are required, since TransferNativeCurve calls them without a null test. An
    // incomplete set is treated like none.
    s_CurveFieldHooksInstalled = hooks != NULL && hooks->TransferWrite != NULL && hooks->TransferRead != NULL && hooks->TransferTypeTree != NULL;
}

const AnimationCurveFieldHooks* GetAnimationCurveFieldHooks()
{
    return s_CurveFieldHooksInstalled ? &s_CurveFieldHooks : NULL;
}

// Looks at the attributes of the one class given, which is why the walk asks again for each base
// class.
bool HasSerializePrivateVariables(MonoClass* klass, const CommonScriptingClasses& common)
{
    return CustomAttributesHold(mono_custom_attrs_from_class(klass), common.GetClass(CommonScriptingClasses::kSerializePrivateVariables));
}

template<class TransferFunction>
void TransferScriptFields(const ScriptTransferState& state, TransferFunction& transfer)
{
    const CommonScriptingClasses& common = *state.common;
    // Base fields come first, so for Boss derived from Enemy derived from MonoBehaviour, Enemy's
    // fields precede Boss's. The engine's two script bases are not walked. A plain nested class
    // has neither above it and goes up to the root class, whose parent is null.
    MonoClass* parent = mono_class_get_parent(state.klass);
    if (parent != NULL && parent != common.GetClass(CommonScriptingClasses::kMonoBehaviour) &&
        parent != common.GetClass(CommonScriptingClasses::kScriptableObject))
    {
        // A copy is changed, so the instance and depth stay the same while the class and its
        // private-variable setting belong to the base level.
        ScriptTransferState base = state;
        base.klass = parent;
        base.serializePrivate = HasSerializePrivateVariables(parent, common);
        TransferScriptFields(base, transfer);
    }

    void* iterator = NULL;
    while (MonoClassField* field = mono_class_get_fields(state.klass, &iterator))
    {
        // Ends this class level only and skips the GUI style step below; if a base level stopped
        // here, the derived level is still walked.
        if (!TransferScriptField(state, field, transfer))
            return;
    }
    ApplyGUIStyleAfterTransfer(state, transfer);
}

// Starts the walk at depth 0 for the outermost object. The instance may be null where only the
// layout is needed, but the class must not be, as its attributes and parent are read at once.
template<class TransferFunction>
void TransferScriptInstance(TransferFunction& transfer, MonoObject* instance, MonoClass* klass, const CommonScriptingClasses& common)
{
    ScriptTransferState state = { instance, klass, HasSerializePrivateVariables(klass, common), &common, 0 };
    TransferScriptFields(state, transfer);
}

// The template bodies are visible only here, so each transfer type used elsewhere must be
// instantiated by name. A further type would also need its own versions of the curve, nested class
// and class array functions.
#define INSTANTIATE_SCRIPT_FIELD_TRANSFER(TRANSFER) \
    template void TransferScriptFields<TRANSFER>(const ScriptTransferState&, TRANSFER&); \
    template void TransferScriptInstance<TRANSFER>(TRANSFER&, MonoObject*, MonoClass*, const CommonScriptingClasses&);

INSTANTIATE_SCRIPT_FIELD_TRANSFER(StreamWriteTransfer)
INSTANTIATE_SCRIPT_FIELD_TRANSFER(StreamReadTransfer)
INSTANTIATE_SCRIPT_FIELD_TRANSFER(TypeTreeTransfer)
INSTANTIATE_SCRIPT_FIELD_TRANSFER(PPtrRemapTransfer)

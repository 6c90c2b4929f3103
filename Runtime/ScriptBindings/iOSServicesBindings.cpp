#include "Runtime/ExportGenerated/iOSServicesBindings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/PropertyList.h"
#include "Platform/UIKit/UILocalNotification.h"
#include "PlatformDependent/iPhonePlayer/Notifications/NotificationServices.h"
#include "PlatformDependent/iPhonePlayer/RemoteNotificationData.h"
#include "PlatformDependent/iPhonePlayer/Vibrate.h"
#include "PlatformDependent/iPhonePlayer/Ads/iPhoneAds.h"
#include "PlatformDependent/iPhonePlayer/Video/iPhoneVideo.h"
#include "PlatformDependent/iPhonePlayer/Input/iPhoneInputImpl.h"
#include "Runtime/Export/BindingUtility.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Threads/MainThreadRelease.h"

namespace
{
const char* const kInvalidKeyValueType = "Invalid key/value type.";
// 2001-01-01 00:00 in DateTime ticks, and ticks per second.
const int64_t kReferenceDateTicks = 631139040000000000LL;
const double kTicksPerSecond = 10000000.0;

MonoClass* CorlibClass(const char* nameSpace, const char* name)
{
    return mono_class_from_name(mono_get_corlib(), nameSpace, name);
}

// A method of an interface or class, resolved on the object; null results stay null.
MonoObject* Invoke(MonoObject* target, MonoClass* declaring, const char* name, int arguments, void** values, bool* failed)
{
    MonoMethod* method = mono_class_get_method_from_name(declaring, name, arguments);
    if (method == NULL || target == NULL)
    {
        *failed = true;
        return NULL;
    }
    MonoMethod* resolved = mono_object_get_virtual_method(target, method);
    MonoObject* exception = NULL;
    // Methods of value types take the value itself.
    void* instance = mono_class_is_valuetype(mono_object_get_class(target)) ? mono_object_unbox(target) : target;
    MonoObject* result = mono_runtime_invoke(resolved != NULL ? resolved : method, instance, values, &exception);
    if (exception != NULL)
    {
        mono_runtime_set_pending_exception(reinterpret_cast<MonoException*>(exception), false);
        *failed = true;
        return NULL;
    }
    return result;
}

bool IsInstanceOf(MonoObject* value, MonoClass* klass)
{
    return klass != NULL && mono_object_isinst(value, klass) != NULL;
}

// Managed to OS values. Raises "Invalid key/value type." (and gives failed) for keys that are not
// strings, kinds the OS lacks, and a table or list that contains itself.
class ManagedToOS
{
public:
    PropertyListRef Convert(MonoObject* value)
    {
        if (value == NULL || m_Failed)
            return NULL;
        for (MonoObject* open : m_Open)
            if (open == value)
                return Fail();
        MonoClass* klass = mono_object_get_class(value);
        if (IsInstanceOf(value, CorlibClass("System.Collections", "IDictionary")))
            return Enclosed(value, [&] { return Dictionary(value); });
        if (IsInstanceOf(value, CorlibClass("System.Collections", "IList")))
            return Enclosed(value, [&] { return List(value); });
        if (klass == mono_get_string_class())
            return PropertyListValue::String(MonoStringToStdString(reinterpret_cast<MonoString*>(value)));
        if (klass == CorlibClass("System", "DateTime"))
        {
            MonoObject* universal = Invoke(value, klass, "ToUniversalTime", 0, NULL, &m_Failed);
            MonoObject* ticks = universal != NULL ? Invoke(universal, klass, "get_Ticks", 0, NULL, &m_Failed) : NULL;
            if (ticks == NULL)
                return Fail(false);
            const int64_t t = *static_cast<int64_t*>(mono_object_unbox(ticks));
            return PropertyListValue::Date((double)(t - kReferenceDateTicks) / kTicksPerSecond);
        }
        void* data = mono_object_unbox(value);
        if (klass == mono_get_int32_class())
            return PropertyListValue::Int32(*static_cast<int32_t*>(data));
        if (klass == mono_get_int64_class())
            return PropertyListValue::Int64(*static_cast<int64_t*>(data));
        if (klass == mono_get_single_class())
            return PropertyListValue::Float(*static_cast<float*>(data));
        if (klass == mono_get_double_class())
            return PropertyListValue::Double(*static_cast<double*>(data));
        if (klass == mono_get_boolean_class())
            return PropertyListValue::Boolean(*static_cast<MonoBoolean*>(data) != 0);
        return Fail();
    }

    bool Failed() const { return m_Failed; }

private:
    template<class Body>
    PropertyListRef Enclosed(MonoObject* value, Body body)
    {
        m_Open.push_back(value);
        PropertyListRef result = body();
        m_Open.pop_back();
        return result;
    }

    PropertyListRef Fail(bool raise = true)
    {
        if (raise && !m_Failed)
            RaiseVornaException("%s", kInvalidKeyValueType);
        m_Failed = true;
        return NULL;
    }

    PropertyListRef Dictionary(MonoObject* dictionary)
    {
        MonoClass* enumerable = CorlibClass("System.Collections", "IDictionary");
        MonoClass* entryEnumerator = CorlibClass("System.Collections", "IDictionaryEnumerator");
        MonoClass* enumeratorClass = CorlibClass("System.Collections", "IEnumerator");
        MonoObject* enumerator = Invoke(dictionary, enumerable, "GetEnumerator", 0, NULL, &m_Failed);
        PropertyListValue::Entries entries;
        while (!m_Failed && enumerator != NULL)
        {
            MonoObject* more = Invoke(enumerator, enumeratorClass, "MoveNext", 0, NULL, &m_Failed);
            if (more == NULL || !*static_cast<MonoBoolean*>(mono_object_unbox(more)))
                break;
            MonoObject* key = Invoke(enumerator, entryEnumerator, "get_Key", 0, NULL, &m_Failed);
            MonoObject* item = Invoke(enumerator, entryEnumerator, "get_Value", 0, NULL, &m_Failed);
            if (m_Failed)
                break;
            if (key == NULL || mono_object_get_class(key) != mono_get_string_class())
                return Fail();
            PropertyListRef converted = Convert(item);
            if (m_Failed)
                break;
            if (converted)
                entries.emplace_back(PropertyListValue::String(MonoStringToStdString(reinterpret_cast<MonoString*>(key))), converted);
        }
        return m_Failed ? NULL : PropertyListValue::Dictionary(entries);
    }

    PropertyListRef List(MonoObject* list)
    {
        MonoClass* collection = CorlibClass("System.Collections", "ICollection");
        MonoClass* listClass = CorlibClass("System.Collections", "IList");
        MonoClass* enumerable = CorlibClass("System.Collections", "IEnumerable");
        MonoClass* enumeratorClass = CorlibClass("System.Collections", "IEnumerator");
        MonoObject* count = Invoke(list, collection, "get_Count", 0, NULL, &m_Failed);
        if (count == NULL)
            return NULL;
        const int elements = *static_cast<int32_t*>(mono_object_unbox(count));
        bool bytes = false;
        if (elements > 0)
        {
            int zero = 0;
            void* arguments[] = { &zero };
            MonoObject* first = Invoke(list, listClass, "get_Item", 1, arguments, &m_Failed);
            if (m_Failed)
                return NULL;
            bytes = first != NULL && mono_object_get_class(first) == mono_get_byte_class();
        }
        MonoObject* enumerator = Invoke(list, enumerable, "GetEnumerator", 0, NULL, &m_Failed);
        std::vector<uint8_t> data;
        std::vector<PropertyListRef> array;
        while (!m_Failed && enumerator != NULL)
        {
            MonoObject* more = Invoke(enumerator, enumeratorClass, "MoveNext", 0, NULL, &m_Failed);
            if (more == NULL || !*static_cast<MonoBoolean*>(mono_object_unbox(more)))
                break;
            MonoObject* item = Invoke(enumerator, enumeratorClass, "get_Current", 0, NULL, &m_Failed);
            if (m_Failed)
                break;
            if (bytes)
            {
                if (item == NULL || mono_object_get_class(item) != mono_get_byte_class())
                    return Fail();
                data.push_back(*static_cast<uint8_t*>(mono_object_unbox(item)));
            }
            else if (PropertyListRef converted = Convert(item))
                array.push_back(converted);
        }
        if (m_Failed)
            return NULL;
        return bytes ? PropertyListValue::Data(data) : PropertyListValue::Array(array);
    }

    std::vector<MonoObject*> m_Open;
    bool m_Failed = false;
};

MonoObject* NewInitialized(MonoClass* klass)
{
    if (klass == NULL)
        return NULL;
    MonoObject* object = mono_object_new(mono_domain_get(), klass);
    mono_runtime_object_init(object);
    return object;
}

MonoObject* OSToManaged(const PropertyListValue& value, bool* failed);

void AddTo(MonoObject* collection, MonoClass* klass, int arguments, void** values, bool* failed)
{
    Invoke(collection, klass, "Add", arguments, values, failed);
}

MonoObject* OSDictionaryToScripting(const PropertyListValue& dictionary, bool* failed)
{
    MonoClass* hashtable = CorlibClass("System.Collections", "Hashtable");
    MonoObject* table = NewInitialized(hashtable);
    for (const auto& entry : dictionary.DictionaryValue())
    {
        if (!entry.first || !entry.first->IsString())
        {
            RaiseVornaException("%s", kInvalidKeyValueType);
            *failed = true;
            return NULL;
        }
        MonoObject* key = reinterpret_cast<MonoObject*>(ScriptingStringFromStdString(entry.first->StringValue()));
        MonoObject* item = entry.second ? OSToManaged(*entry.second, failed) : NULL;
        if (*failed)
            return NULL;
        if (key != NULL && item != NULL)
        {
            void* arguments[] = { key, item };
            AddTo(table, hashtable, 2, arguments, failed);
        }
    }
    return table;
}

MonoObject* OSToManaged(const PropertyListValue& value, bool* failed)
{
    MonoDomain* domain = mono_domain_get();
    switch (value.GetKind())
    {
    case PropertyListValue::kDictionary: return OSDictionaryToScripting(value, failed);
    case PropertyListValue::kArray:
    case PropertyListValue::kData:
    {
        MonoClass* arrayList = CorlibClass("System.Collections", "ArrayList");
        MonoObject* list = NewInitialized(arrayList);
        if (value.GetKind() == PropertyListValue::kData)
            for (uint8_t byte : value.DataValue())
            {
                void* arguments[] = { mono_value_box(domain, mono_get_byte_class(), &byte) };
                AddTo(list, arrayList, 1, arguments, failed);
            }
        else
            for (const PropertyListRef& element : value.ArrayValue())
            {
                MonoObject* item = element ? OSToManaged(*element, failed) : NULL;
                if (*failed)
                    return NULL;
                if (item != NULL)
                {
                    void* arguments[] = { item };
                    AddTo(list, arrayList, 1, arguments, failed);
                }
            }
        return list;
    }
    case PropertyListValue::kString: return reinterpret_cast<MonoObject*>(ScriptingStringFromStdString(value.StringValue()));
    case PropertyListValue::kDate:
    {
        MonoClass* dateTime = CorlibClass("System", "DateTime");
        int64_t ticks = (int64_t)(value.DateValue() * kTicksPerSecond) + kReferenceDateTicks;
        MonoObject* boxed = mono_object_new(domain, dateTime);
        MonoMethod* constructor = mono_class_get_method_from_name(dateTime, ".ctor", 1);
        void* arguments[] = { &ticks };
        MonoObject* exception = NULL;
        mono_runtime_invoke(constructor, mono_object_unbox(boxed), arguments, &exception);
        if (exception != NULL)
        {
            mono_runtime_set_pending_exception(reinterpret_cast<MonoException*>(exception), false);
            *failed = true;
            return NULL;
        }
        return boxed;
    }
    case PropertyListValue::kNumber:
    {
        const std::string type = value.ObjCType();
        if (type == "c")
        {
            MonoBoolean b = value.BoolValue() ? 1 : 0;
            return mono_value_box(domain, mono_get_boolean_class(), &b);
        }
        if (type == "d")
        {
            double d = value.DoubleValue();
            return mono_value_box(domain, mono_get_double_class(), &d);
        }
        if (type == "f")
        {
            float f = (float)value.DoubleValue();
            return mono_value_box(domain, mono_get_single_class(), &f);
        }
        if (type == "i")
        {
            int32_t i = (int32_t)value.IntegerValue();
            return mono_value_box(domain, mono_get_int32_class(), &i);
        }
        if (type == "q")
        {
            int64_t q = value.IntegerValue();
            return mono_value_box(domain, mono_get_int64_class(), &q);
        }
        return NULL;
    }
    }
    RaiseVornaException("%s", kInvalidKeyValueType);
    *failed = true;
    return NULL;
}

// The user info as scripts read it: an empty table without one.
MonoObject* UserInfoToScripting(const PropertyListRef& userInfo)
{
    bool failed = false;
    if (!userInfo)
        return NewInitialized(CorlibClass("System.Collections", "Hashtable"));
    MonoObject* result = userInfo->IsDictionary() ? OSDictionaryToScripting(*userInfo, &failed) : OSToManaged(*userInfo, &failed);
    return failed ? NULL : result;
}

LocalNotificationHandle* Handle(MonoObject* self)
{
    return static_cast<LocalNotificationHandle*>(ScriptingWrapperToNativePtr(self));
}

UILocalNotification* Notification(MonoObject* self)
{
    LocalNotificationHandle* handle = Handle(self);
    return handle != NULL ? handle->notification.get() : NULL;
}

MonoString* OptionalText(const std::optional<std::string>& text)
{
    return text ? ScriptingStringFromStdString(*text) : NULL;
}

void SetOptionalText(MonoObject* self, std::optional<std::string> UILocalNotification::*field, MonoString* text)
{
    if (UILocalNotification* notification = Notification(self))
    {
        if (text == NULL)
            (notification->*field).reset();
        else
            notification->*field = MonoStringToStdString(text);
    }
}

MonoString* GetOptionalText(MonoObject* self, std::optional<std::string> UILocalNotification::*field)
{
    UILocalNotification* notification = Notification(self);
    return notification != NULL ? OptionalText(notification->*field) : NULL;
}

// A managed object made without its constructor, holding the record.
MonoObject* NewWrapperHolding(const char* className, void* record)
{
    MonoClass* klass = GetMonoManager().GetEngineClass(className);
    if (klass == NULL)
        return NULL;
    MonoObject* wrapper = NewScriptingObject(klass);
    SetValueWrapperPointer(wrapper, record);
    return wrapper;
}

RemoteNotificationData* Remote(MonoObject* self)
{
    return static_cast<RemoteNotificationData*>(ScriptingWrapperToNativePtr(self));
}

LocalNotificationHandle* HandleOf(MonoObject* notification)
{
    if (notification == NULL)
    {
        RaiseNullExceptionObject(notification);
        return NULL;
    }
    return static_cast<LocalNotificationHandle*>(GetValueWrapperPointer(notification));
}
} // namespace

MonoArray* NotificationServices_get_deviceToken()
{
    const std::vector<uint8_t>* token = GetRemoteNotificationDeviceToken();
    if (token == NULL)
        return NULL;
    return CreateScriptingValueArray(token->data(), token->size(), mono_get_byte_class());
}

MonoString* NotificationServices_get_registrationError()
{
    const std::string& error = GetRemoteNotificationRegistrationError();
    return error.empty() ? NULL : ScriptingStringFromStdString(error);
}

int NotificationServices_get_localNotificationCount() { return (int)GetLocalNotificationCount(); }
int NotificationServices_get_remoteNotificationCount() { return (int)GetRemoteNotificationCount(); }

MonoObject* NotificationServices_GetLocalNotification(int index)
{
    if (index < 0 || (size_t)index >= GetLocalNotificationCount())
    {
        RaiseVornaException("Index out of bounds.");
        return NULL;
    }
    std::unique_ptr<UILocalNotification> copy = CopyLocalNotification((size_t)index);
    LocalNotificationHandle* handle = copy ? new LocalNotificationHandle(*copy) : new LocalNotificationHandle();
    MonoObject* wrapper = NewWrapperHolding("LocalNotification", handle);
    if (wrapper == NULL)
        delete handle;
    return wrapper;
}

MonoObject* NotificationServices_GetRemoteNotification(int index)
{
    if (index < 0 || (size_t)index >= GetRemoteNotificationCount())
    {
        RaiseVornaException("Index out of bounds.");
        return NULL;
    }
    RemoteNotificationData* record = CopyRemoteNotification((size_t)index).release();
    if (record == NULL)
        record = new RemoteNotificationData();
    MonoObject* wrapper = NewWrapperHolding("RemoteNotification", record);
    if (wrapper == NULL)
        delete record;
    return wrapper;
}

MonoArray* NotificationServices_get_scheduledLocalNotifications()
{
    std::vector<LocalNotificationHandle*> handles = CopyScheduledLocalNotifications();
    MonoClass* klass = GetMonoManager().GetEngineClass("LocalNotification");
    if (klass == NULL)
    {
        for (LocalNotificationHandle* handle : handles)
            delete handle;
        return NULL;
    }
    MonoArray* array = NewScriptingArray(klass, handles.size());
    for (size_t i = 0; i < handles.size(); ++i)
    {
        MonoObject* wrapper = NewScriptingObject(klass);
        SetValueWrapperPointer(wrapper, handles[i]);
        SetScriptingArrayElement(array, i, wrapper);
    }
    return array;
}

void NotificationServices_ScheduleLocalNotification(MonoObject* notification)
{
    if (LocalNotificationHandle* handle = HandleOf(notification))
        ScheduleLocalNotification(*handle);
}

void NotificationServices_PresentLocalNotificationNow(MonoObject* notification)
{
    if (LocalNotificationHandle* handle = HandleOf(notification))
        PresentLocalNotificationNow(*handle);
}

void NotificationServices_CancelLocalNotification(MonoObject* notification)
{
    if (LocalNotificationHandle* handle = HandleOf(notification))
        CancelLocalNotification(*handle);
}

void LocalNotification_InitWrapper(MonoObject* self)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    delete static_cast<LocalNotificationHandle*>(GetValueWrapperPointer(self));
    SetValueWrapperPointer(self, new LocalNotificationHandle());
}

void LocalNotification_Destroy(MonoObject* self)
{
    LocalNotificationHandle* handle = static_cast<LocalNotificationHandle*>(GetValueWrapperPointer(self));
    if (handle == NULL)
        return;
    SetValueWrapperPointer(self, NULL);
    DeleteOnMainThread(handle);
}

double LocalNotification_GetFireDate(MonoObject* self)
{
    UILocalNotification* notification = Notification(self);
    return notification != NULL && notification->fireDate ? *notification->fireDate : 0.0;
}

void LocalNotification_SetFireDate(MonoObject* self, double seconds)
{
    if (UILocalNotification* notification = Notification(self))
        notification->fireDate = seconds;
}

MonoString* LocalNotification_get_timeZone(MonoObject* self) { return GetOptionalText(self, &UILocalNotification::timeZone); }
void LocalNotification_set_timeZone(MonoObject* self, MonoString* name) { SetOptionalText(self, &UILocalNotification::timeZone, name); }

int LocalNotification_get_repeatCalendar(MonoObject* self)
{
    LocalNotificationHandle* handle = Handle(self);
    return handle != NULL ? GetLocalNotificationRepeatCalendar(*handle) : 0;
}

void LocalNotification_set_repeatCalendar(MonoObject* self, int index)
{
    if (LocalNotificationHandle* handle = Handle(self))
        SetLocalNotificationRepeatCalendar(*handle, index);
}

int LocalNotification_get_repeatInterval(MonoObject* self)
{
    UILocalNotification* notification = Notification(self);
    return notification != NULL ? (int)notification->repeatInterval : 0;
}

void LocalNotification_set_repeatInterval(MonoObject* self, int interval)
{
    if (UILocalNotification* notification = Notification(self))
        notification->repeatInterval = (unsigned)interval;
}

MonoString* LocalNotification_get_alertBody(MonoObject* self) { return GetOptionalText(self, &UILocalNotification::alertBody); }
void LocalNotification_set_alertBody(MonoObject* self, MonoString* text) { SetOptionalText(self, &UILocalNotification::alertBody, text); }
MonoString* LocalNotification_get_alertAction(MonoObject* self) { return GetOptionalText(self, &UILocalNotification::alertAction); }
void LocalNotification_set_alertAction(MonoObject* self, MonoString* text) { SetOptionalText(self, &UILocalNotification::alertAction, text); }
MonoString* LocalNotification_get_alertLaunchImage(MonoObject* self) { return GetOptionalText(self, &UILocalNotification::alertLaunchImage); }
void LocalNotification_set_alertLaunchImage(MonoObject* self, MonoString* text)
{
    SetOptionalText(self, &UILocalNotification::alertLaunchImage, text);
}
MonoString* LocalNotification_get_soundName(MonoObject* self) { return GetOptionalText(self, &UILocalNotification::soundName); }
void LocalNotification_set_soundName(MonoObject* self, MonoString* text) { SetOptionalText(self, &UILocalNotification::soundName, text); }

MonoBoolean LocalNotification_get_hasAction(MonoObject* self)
{
    UILocalNotification* notification = Notification(self);
    return BoolToScriptingBool(notification != NULL && notification->hasAction);
}

void LocalNotification_set_hasAction(MonoObject* self, MonoBoolean value)
{
    if (UILocalNotification* notification = Notification(self))
        notification->hasAction = ScriptingBoolToBool(value);
}

int LocalNotification_get_applicationIconBadgeNumber(MonoObject* self)
{
    UILocalNotification* notification = Notification(self);
    return notification != NULL ? notification->applicationIconBadgeNumber : 0;
}

void LocalNotification_set_applicationIconBadgeNumber(MonoObject* self, int value)
{
    if (UILocalNotification* notification = Notification(self))
        notification->applicationIconBadgeNumber = value;
}

MonoObject* LocalNotification_get_userInfo(MonoObject* self)
{
    UILocalNotification* notification = Notification(self);
    return notification != NULL ? UserInfoToScripting(notification->userInfo) : NULL;
}

void LocalNotification_set_userInfo(MonoObject* self, MonoObject* dictionary)
{
    UILocalNotification* notification = Notification(self);
    if (notification == NULL)
        return;
    if (dictionary == NULL)
    {
        notification->userInfo.reset();
        return;
    }
    ManagedToOS converter;
    PropertyListRef converted = converter.Convert(dictionary);
    if (!converter.Failed())
        notification->userInfo = converted;
}

MonoString* LocalNotification_get_defaultSoundName() { return ScriptingStringFromCString(GetLocalNotificationDefaultSoundName()); }

MonoString* RemoteNotification_get_alertBody(MonoObject* self)
{
    RemoteNotificationData* record = Remote(self);
    return record != NULL ? ScriptingStringFromStdString(record->alertBody) : NULL;
}

MonoString* RemoteNotification_get_soundName(MonoObject* self)
{
    RemoteNotificationData* record = Remote(self);
    return record != NULL && !record->soundName.empty() ? ScriptingStringFromStdString(record->soundName) : NULL;
}

int RemoteNotification_get_applicationIconBadgeNumber(MonoObject* self)
{
    RemoteNotificationData* record = Remote(self);
    return record != NULL ? record->applicationIconBadgeNumber : 0;
}

MonoBoolean RemoteNotification_get_hasAction(MonoObject* self)
{
    RemoteNotificationData* record = Remote(self);
    return BoolToScriptingBool(record != NULL && record->hasAction);
}

MonoObject* RemoteNotification_get_userInfo(MonoObject* self)
{
    RemoteNotificationData* record = Remote(self);
    return record != NULL ? UserInfoToScripting(record->userInfo) : NULL;
}

void RemoteNotification_Destroy(MonoObject* self)
{
    RemoteNotificationData* record = static_cast<RemoteNotificationData*>(GetValueWrapperPointer(self));
    if (record == NULL)
        return;
    SetValueWrapperPointer(self, NULL);
    DeleteOnMainThread(record);
}

namespace
{
iPhoneADBannerView* Banner(MonoObject* self)
{
    return static_cast<iPhoneADBannerView*>(ScriptingWrapperToNativePtr(self));
}

iPhoneADInterstitialAd* Interstitial(MonoObject* self)
{
    return static_cast<iPhoneADInterstitialAd*>(ScriptingWrapperToNativePtr(self));
}

MonoObject* ErrorToScripting(const iPhoneADError* error)
{
    if (error == NULL)
        return NULL;
    MonoClass* klass = GetMonoManager().GetEngineClass("ADError");
    if (klass == NULL)
        return NULL;
    MonoObject* object = NewScriptingObject(klass);
    int code = error->code;
    mono_field_set_value(object, mono_class_get_field_from_name(klass, "m_Code"), &code);
    mono_field_set_value(object, mono_class_get_field_from_name(klass, "m_Description"), ScriptingStringFromStdString(error->description));
    mono_field_set_value(object, mono_class_get_field_from_name(klass, "m_Reason"), ScriptingStringFromStdString(error->reason));
    return object;
}

template<class Record>
void CreateRecord(MonoObject* self)
{
    if (self == NULL)
    {
        RaiseNullExceptionObject(self);
        return;
    }
    delete static_cast<Record*>(GetValueWrapperPointer(self));
    SetValueWrapperPointer(self, new Record());
}

template<class Record>
void DestroyRecord(MonoObject* self)
{
    Record* record = static_cast<Record*>(GetValueWrapperPointer(self));
    if (record == NULL)
        return;
    SetValueWrapperPointer(self, NULL);
    DeleteOnMainThread(record);
}
} // namespace

void ADBannerView_InitWrapper(MonoObject* self) { CreateRecord<iPhoneADBannerView>(self); }
void ADBannerView_Destroy(MonoObject* self) { DestroyRecord<iPhoneADBannerView>(self); }

void ADBannerView_Show(MonoObject* self)
{
    if (iPhoneADBannerView* banner = Banner(self))
        banner->Show();
}

void ADBannerView_Hide(MonoObject* self)
{
    if (iPhoneADBannerView* banner = Banner(self))
        banner->Hide();
}

MonoBoolean ADBannerView_get_visible(MonoObject* self)
{
    iPhoneADBannerView* banner = Banner(self);
    return BoolToScriptingBool(banner != NULL && banner->IsVisible());
}

MonoBoolean ADBannerView_get_loaded(MonoObject* self)
{
    iPhoneADBannerView* banner = Banner(self);
    return BoolToScriptingBool(banner != NULL && banner->IsLoaded());
}

MonoBoolean ADBannerView_get_actionInProgress(MonoObject* self)
{
    iPhoneADBannerView* banner = Banner(self);
    return BoolToScriptingBool(banner != NULL && banner->IsActionInProgress());
}

void ADBannerView_CancelAction(MonoObject* self)
{
    if (iPhoneADBannerView* banner = Banner(self))
        banner->CancelAction();
}

MonoObject* ADBannerView_get_error(MonoObject* self)
{
    iPhoneADBannerView* banner = Banner(self);
    return banner != NULL ? ErrorToScripting(banner->GetError()) : NULL;
}

MonoBoolean ADBannerView_get_autoSize(MonoObject* self)
{
    iPhoneADBannerView* banner = Banner(self);
    return BoolToScriptingBool(banner != NULL && banner->GetAutoSize());
}

void ADBannerView_set_autoSize(MonoObject* self, MonoBoolean value)
{
    if (iPhoneADBannerView* banner = Banner(self))
        banner->SetAutoSize(ScriptingBoolToBool(value));
}

int ADBannerView_get_autoPosition(MonoObject* self)
{
    iPhoneADBannerView* banner = Banner(self);
    return banner != NULL ? banner->GetAutoPosition() : 0;
}

void ADBannerView_set_autoPosition(MonoObject* self, int value)
{
    if (iPhoneADBannerView* banner = Banner(self))
        banner->SetAutoPosition(value);
}

void ADBannerView_INTERNAL_get_position(MonoObject* self, Vector2f* value)
{
    if (iPhoneADBannerView* banner = Banner(self))
        banner->GetPosition(&value->x, &value->y);
}

void ADBannerView_INTERNAL_set_position(MonoObject* self, const Vector2f* value)
{
    if (iPhoneADBannerView* banner = Banner(self))
        banner->SetPosition(value->x, value->y);
}

int ADBannerView_get_currentSizeIdentifier(MonoObject* self)
{
    iPhoneADBannerView* banner = Banner(self);
    return banner != NULL ? banner->GetCurrentSizeIdentifier() : 0;
}

void ADBannerView_set_currentSizeIdentifier(MonoObject* self, int identifier)
{
    if (iPhoneADBannerView* banner = Banner(self))
        banner->SetCurrentSizeIdentifier(identifier);
}

MonoArray* ADBannerView_get_requiredSizeIdentifiers(MonoObject* self)
{
    iPhoneADBannerView* banner = Banner(self);
    if (banner == NULL)
        return NULL;
    const std::vector<int> identifiers = banner->GetRequiredSizeIdentifiers();
    MonoClass* klass = GetMonoManager().GetEngineClass("ADSizeIdentifier");
    return klass != NULL ? CreateScriptingValueArray(identifiers.data(), identifiers.size(), klass) : NULL;
}

void ADBannerView_set_requiredSizeIdentifiers(MonoObject* self, MonoArray* identifiers)
{
    iPhoneADBannerView* banner = Banner(self);
    if (banner == NULL)
        return;
    if (identifiers == NULL)
    {
        RaiseNullExceptionObject(NULL);
        return;
    }
    const int count = GetScriptingArrayLength(identifiers);
    const int32_t* values = count > 0 ? static_cast<const int32_t*>(GetScriptingArrayElements(identifiers, sizeof(int32_t))) : NULL;
    banner->SetRequiredSizeIdentifiers(values != NULL ? std::vector<int>(values, values + count) : std::vector<int>());
}

void ADBannerView_GetSizeFromSizeIdentifier(int identifier, Vector2f* result)
{
    Vector2f size(0.0f, 0.0f);
    GetBannerSizeFromSizeIdentifier(identifier, &size.x, &size.y);
    *result = size;
}

void ADInterstitialAd_InitWrapper(MonoObject* self) { CreateRecord<iPhoneADInterstitialAd>(self); }
void ADInterstitialAd_Destroy(MonoObject* self) { DestroyRecord<iPhoneADInterstitialAd>(self); }

MonoBoolean ADInterstitialAd_get_loaded(MonoObject* self)
{
    iPhoneADInterstitialAd* ad = Interstitial(self);
    return BoolToScriptingBool(ad != NULL && ad->IsLoaded());
}

MonoBoolean ADInterstitialAd_get_actionInProgress(MonoObject* self)
{
    iPhoneADInterstitialAd* ad = Interstitial(self);
    return BoolToScriptingBool(ad != NULL && ad->IsActionInProgress());
}

void ADInterstitialAd_CancelAction(MonoObject* self)
{
    if (iPhoneADInterstitialAd* ad = Interstitial(self))
        ad->CancelAction();
}

MonoObject* ADInterstitialAd_get_error(MonoObject* self)
{
    iPhoneADInterstitialAd* ad = Interstitial(self);
    return ad != NULL ? ErrorToScripting(ad->GetError()) : NULL;
}

MonoBoolean ADInterstitialAd_get_visible(MonoObject* self)
{
    iPhoneADInterstitialAd* ad = Interstitial(self);
    return BoolToScriptingBool(ad != NULL && ad->IsVisible());
}

MonoBoolean ADInterstitialAd_Present(MonoObject* self)
{
    iPhoneADInterstitialAd* ad = Interstitial(self);
    return BoolToScriptingBool(ad != NULL && ad->Present());
}

void iPhoneUtils_INTERNAL_CALL_PlayMovie(MonoString* path, const ColorRGBAf* background, int controlMode, int scalingMode)
{
    PlayFullScreenMovie(MonoStringToStdString(path), ColorRGBA32(*background), controlMode, scalingMode);
}

void iPhoneUtils_INTERNAL_CALL_PlayMovieURL(MonoString* url, const ColorRGBAf* background, int controlMode, int scalingMode)
{
    PlayFullScreenMovie(MonoStringToStdString(url), ColorRGBA32(*background), controlMode, scalingMode);
}

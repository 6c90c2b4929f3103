/*
 * Copies the service's objects into managed records and puts those records into managed arrays.
 * Each fill function makes a writer for its class, chains the values in the order the managed
 * fields are declared, and returns the writer's record. The writer finds a field by position
 * alone, so the chain, the field count and the managed declaration have to change together. Arrays
 * hold the records by value, so storing one copies its contents.
 */
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterRecords.h"

#include <optional>
#include <string>
#include <vector>

#include "Platform/GameKit/GameKit.h"
#include "PlatformDependent/iPhonePlayer/GameCenter/GameCenterImages.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Mono/ScriptingUtility.h"

namespace
{
// Null when there is no Mono manager, which leaves the writer without a record and the array
// function returning null.
MonoClass* GameCenterRecordClass(int commonClass)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != NULL ? manager->GetCommonClasses().GetClass(commonClass) : NULL;
}

// Writes the record's fields in order; reference values are the objects themselves.
class RecordWriter
{
public:
    RecordWriter(int commonClass, size_t fieldCount)
    {
        MonoClass* klass = GameCenterRecordClass(commonClass);
        if (klass == NULL)
            return;
        m_Fields = GetFirstInstanceFields(klass, fieldCount);
        // The object is made only when the class has all the fields asked for, so a record that
        // exists guarantees that every index below fieldCount is valid.
        if (m_Fields.size() == fieldCount)
            m_Record = mono_object_new(mono_domain_get(), klass);
    }
    MonoObject* Record() const { return m_Record; }

    RecordWriter& String(const std::optional<std::string>& text)
    {
        return Reference(text ? reinterpret_cast<MonoObject*>(ScriptingStringFromStdString(*text)) : NULL);
    }
    RecordWriter& Reference(MonoObject* value)
    {
        // Mono takes a reference field's value as the object pointer itself, whereas Value passes
        // the address of its data.
        if (m_Record != NULL)
            mono_field_set_value(m_Record, m_Fields[m_Next], value);
        // The position moves on even without a record, so a whole chain can run harmlessly and end
        // in a null Record().
        m_Next++;
        return *this;
    }
    // T must match the managed field's size, since Mono copies that many bytes from the address;
    // callers therefore name it explicitly, as in Value<int32_t> for a flag.
    template<class T>
    RecordWriter& Value(T value)
    {
        if (m_Record != NULL)
            mono_field_set_value(m_Record, m_Fields[m_Next], &value);
        m_Next++;
        return *this;
    }

private:
    std::vector<MonoClassField*> m_Fields;
    MonoObject* m_Record = NULL;
    size_t m_Next = 0;
};

int32_t Seconds1970(double date)
{
    // The cast cuts toward zero, so 1300000000.9 becomes 1300000000, and the input has to fit a
    // signed 32-bit integer.
    return int32_t(date);
}
} // namespace

MonoObject* FillScoreData(const GKScore& score)
{
    RecordWriter writer(CommonScriptingClasses::kGcScoreData, 6);
    writer.String(score.category())
        .Value<int64_t>(score.value())
        .Value<int32_t>(Seconds1970(score.date()))
        .String(score.formattedValue())
        .String(score.playerID())
        .Value<int32_t>(score.rank());
    return writer.Record();
}

MonoObject* FillAchievementData(const GKAchievement& achievement)
{
    RecordWriter writer(CommonScriptingClasses::kGcAchievementData, 5);
    writer.String(achievement.identifier())
        .Value<double>(achievement.percentComplete())
        .Value<int32_t>(achievement.isCompleted() ? 1 : 0)
        .Value<int32_t>(achievement.isHidden() ? 1 : 0)
        .Value<int32_t>(Seconds1970(achievement.lastReportedDate()));
    return writer.Record();
}

MonoObject* FillAchievementDescriptionData(const GKAchievementDescription& description)
{
    RecordWriter writer(CommonScriptingClasses::kGcAchievementDescriptionData, 7);
    // The NULL reference holds the third field's place, so the two description texts land in
    // fields four and five.
    writer.String(description.identifier())
        .String(description.title())
        .Reference(NULL)
        .String(description.achievedDescription())
        .String(description.unachievedDescription())
        .Value<int32_t>(description.isHidden() ? 1 : 0)
        .Value<int32_t>(description.maximumPoints());
    return writer.Record();
}

MonoObject* FillUserProfileData(const GKPlayer& player, bool placeholderImage)
{
    RecordWriter writer(CommonScriptingClasses::kGcUserProfileData, 4);
    // Leaving here avoids making a placeholder texture that no record would hold.
    if (writer.Record() == NULL)
        return NULL;
    writer.String(player.alias())
        .String(player.playerID())
        .Value<int32_t>(player.isFriend() ? 1 : 0)
        .Reference(placeholderImage ? CreatePlaceholderUserImage() : NULL);
    return writer.Record();
}

MonoArray* NewGameCenterRecordArray(int commonClass, size_t count)
{
    MonoClass* klass = GameCenterRecordClass(commonClass);
    return klass != NULL ? mono_array_new(mono_domain_get(), klass, count) : NULL;
}

void SetGameCenterRecordArrayElement(MonoArray* array, size_t index, MonoObject* record)
{
    if (array == NULL || record == NULL)
        return;
    MonoClass* klass = mono_object_get_class(record);
    const int size = mono_array_element_size(mono_object_get_class(reinterpret_cast<MonoObject*>(array)));
    // The element is an inline value that may contain references, so the copy goes through the
    // collector's write barrier. The address calculation has no bounds check, so index must be
    // below the array's length.
    mono_gc_wbarrier_value_copy(mono_array_addr_with_size(array, size, index), mono_object_unbox(record), 1, klass);
}

/*
 * Keeps an object as a flat list of key and value pairs and looks keys up by scanning it. Writes
 * go through Put, and typed reads go through Read, which lets Value::As check the stored type
 * against the requested one. Both rest on Find, so their cost grows with the number of keys.
 * Iteration, comparison and printing follow the order of the list.
 */
#include "protocol/Object.h"

#include <QDebug>

#include <algorithm>
#include <array>

namespace protocol {

// Defaulted here, where Entry is complete. The header has only declared it by the time it defines
// Object, because an Entry holds a Value and a Value can hold an Object.
Object::Object() = default;
Object::Object(const Object&) = default;
Object::Object(Object&&) noexcept = default;
Object& Object::operator=(const Object&) = default;
Object& Object::operator=(Object&&) noexcept = default;
Object::~Object() = default;

const Entry* Object::Find(const QString& key) const {
    const Entry* found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.key == key; });
    return found == end() ? nullptr : found;
}

Object& Object::Put(const QString& key, Value value) {
    if (const Entry* found = Find(key)) {
        // The index outlives the pointer: non-const access to entries detaches data shared with a
        // copy, after which found would still point into the old list.
        const qsizetype index = found - begin();
        entries[index].value = std::move(value);
    } else {
        entries.append({key, std::move(value)});
    }
    return *this;
}

Object& Object::PutNull(const QString& key) { return Put(key, {}); }
// The parameter's type picks the Value constructor and so the stored type. PutInt and PutLong of 5
// give values that compare unequal, and each needs its own typed getter.
Object& Object::PutBool(const QString& key, bool value) { return Put(key, value); }
Object& Object::PutByte(const QString& key, quint8 value) { return Put(key, value); }
Object& Object::PutInt(const QString& key, qint32 value) { return Put(key, value); }
Object& Object::PutLong(const QString& key, qint64 value) { return Put(key, value); }
Object& Object::PutFloat(const QString& key, float value) { return Put(key, value); }
Object& Object::PutDouble(const QString& key, double value) { return Put(key, value); }
Object& Object::PutText(const QString& key, QString value) { return Put(key, std::move(value)); }
Object& Object::PutObject(const QString& key, Object value) { return Put(key, std::move(value)); }
Object& Object::PutIntArray(const QString& key, QList<qint32> values) { return Put(key, std::move(values)); }
Object& Object::PutLongArray(const QString& key, QList<qint64> values) { return Put(key, std::move(values)); }
Object& Object::PutTextArray(const QString& key, QStringList values) { return Put(key, std::move(values)); }
Object& Object::PutObjectArray(const QString& key, QList<Object> values) { return Put(key, std::move(values)); }

void Object::Remove(const QString& key) {
    entries.removeIf([&](const Entry& entry) { return entry.key == key; });
}

const Value& Object::Get(const QString& key) const {
    // Shared by the lookups that find nothing, so the returned reference stays valid where one to
    // a local value would not.
    static const Value missing;
    const Entry* found = Find(key);
    return found ? found->value : missing;
}

template <typename T>
T Object::Read(const QString& key) const {
    // A missing key arrives here as the null value and becomes T{}. Numbers are not converted:
    // after PutInt("id", 5), GetLong("id") throws "id is int32, not int64".
    return Get(key).As<T>(key);
}

bool Object::GetBool(const QString& key) const { return Read<bool>(key); }
quint8 Object::GetByte(const QString& key) const { return Read<quint8>(key); }
qint32 Object::GetInt(const QString& key) const { return Read<qint32>(key); }
qint64 Object::GetLong(const QString& key) const { return Read<qint64>(key); }
float Object::GetFloat(const QString& key) const { return Read<float>(key); }
double Object::GetDouble(const QString& key) const { return Read<double>(key); }
QString Object::GetText(const QString& key) const { return Read<QString>(key); }
Object Object::GetObject(const QString& key) const { return Read<Object>(key); }
QList<qint32> Object::GetIntArray(const QString& key) const { return Read<QList<qint32>>(key); }
QList<qint64> Object::GetLongArray(const QString& key) const { return Read<QList<qint64>>(key); }
QStringList Object::GetTextArray(const QString& key) const { return Read<QStringList>(key); }
QList<Object> Object::GetObjectArray(const QString& key) const { return Read<QList<Object>>(key); }

bool Object::Contains(const QString& key) const { return Find(key) != nullptr; }

QStringList Object::Keys() const {
    QStringList keys;
    keys.reserve(entries.size());
    for (const Entry& entry : entries) keys.append(entry.key);
    return keys;
}

qsizetype Object::Size() const { return entries.size(); }
bool Object::IsEmpty() const { return entries.isEmpty(); }
// constData() keeps a loop from detaching a shared list. The pointers last until the object
// changes.
const Entry* Object::begin() const { return entries.constData(); }
const Entry* Object::end() const { return entries.constData() + entries.size(); }
// Order counts: the same pairs put in another order make an unequal object.
bool Object::operator==(const Object& other) const { return entries == other.entries; }

const char* TypeName(Type type) {
    static constexpr std::array names{"null",        "bool",       "byte",        "int32",  "int64",
                                      "float",       "double",     "text",        "object", "int32 array",
                                      "int64 array", "text array", "object array"};
    // Catches a missing name, not a wrong order. The names, Type and Variant must list the types
    // alike, since the variant's index is cast to Type and then used as the index here.
    static_assert(names.size() == std::variant_size_v<Value::Variant>);
    return names[static_cast<std::size_t>(type)];
}

bool Value::operator==(const Value& other) const { return data == other.data; }

void Value::ThrowMismatch(const QString& key, Type wanted) const {
    const std::string subject = key.isEmpty() ? "value" : key.toStdString();
    throw TypeError(subject + " is " + TypeName(GetType()) + ", not " + TypeName(wanted));
}

QDebug operator<<(QDebug debug, const Object& object) {
    const QDebugStateSaver saver(debug);
    debug.nospace() << '{';
    const char* separator = "";
    // The exchange yields an empty separator for the first pair and a comma for the later ones, as
    // in {"a": 1, "b": null}.
    for (const auto& [key, value] : object) debug << std::exchange(separator, ", ") << key << ": " << value;
    return debug << '}';
}

QDebug operator<<(QDebug debug, const Value& value) {
    std::visit(
        [&]<typename T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>)
                debug << "null";
            else
                debug << held;
        },
        value.Data());
    return debug;
}

}  // namespace protocol

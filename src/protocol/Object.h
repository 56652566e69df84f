#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <variant>

class QDebug;

namespace protocol {

class Value;
struct Entry;

/// Thrown when a value is read as another type than it was written with.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Typed values under text keys, in the order written. Copies share their data until one of them changes.
///
/// A missing or null key reads as zero, false or empty. Reading another type than was written throws TypeError.
class Object {
public:
    Object();
    Object(const Object&);
    Object(Object&&) noexcept;
    Object& operator=(const Object&);
    Object& operator=(Object&&) noexcept;
    ~Object();

    /// A key that is already there keeps its place and takes the new value.
    Object& Put(const QString& key, Value value);
    Object& PutNull(const QString& key);
    Object& PutBool(const QString& key, bool value);
    Object& PutByte(const QString& key, quint8 value);
    Object& PutInt(const QString& key, qint32 value);
    Object& PutLong(const QString& key, qint64 value);
    Object& PutFloat(const QString& key, float value);
    Object& PutDouble(const QString& key, double value);
    Object& PutText(const QString& key, QString value);
    Object& PutObject(const QString& key, Object value);
    Object& PutIntArray(const QString& key, QList<qint32> values);
    Object& PutLongArray(const QString& key, QList<qint64> values);
    Object& PutTextArray(const QString& key, QStringList values);
    Object& PutObjectArray(const QString& key, QList<Object> values);
    void Remove(const QString& key);

    /// The null value when the key is missing. Valid until this object changes.
    const Value& Get(const QString& key) const;
    bool GetBool(const QString& key) const;
    quint8 GetByte(const QString& key) const;
    qint32 GetInt(const QString& key) const;
    qint64 GetLong(const QString& key) const;
    float GetFloat(const QString& key) const;
    double GetDouble(const QString& key) const;
    QString GetText(const QString& key) const;
    Object GetObject(const QString& key) const;
    QList<qint32> GetIntArray(const QString& key) const;
    QList<qint64> GetLongArray(const QString& key) const;
    QStringList GetTextArray(const QString& key) const;
    QList<Object> GetObjectArray(const QString& key) const;

    bool Contains(const QString& key) const;
    QStringList Keys() const;
    qsizetype Size() const;
    bool IsEmpty() const;

    /// `for (const auto& [key, value] : object)`
    const Entry* begin() const;
    const Entry* end() const;

    bool operator==(const Object& other) const;

private:
    friend class Decoder;

    const Entry* Find(const QString& key) const;
    template <typename T>
    T Read(const QString& key) const;

    QList<Entry> entries;
};

enum class Type {
    Null,
    Bool,
    Byte,
    Int,
    Long,
    Float,
    Double,
    Text,
    Object,
    IntArray,
    LongArray,
    TextArray,
    ObjectArray
};

const char* TypeName(Type type);

/// One value of an Object, of exactly the type that it was made from.
class Value {
public:
    /// In the order of Type.
    using Variant = std::variant<std::monostate, bool, quint8, qint32, qint64, float, double, QString, Object,
                                 QList<qint32>, QList<qint64>, QStringList, QList<Object>>;

    Value() = default;
    Value(bool value) : data(value) {}
    Value(quint8 value) : data(value) {}
    Value(qint32 value) : data(value) {}
    Value(qint64 value) : data(value) {}
    Value(float value) : data(value) {}
    Value(double value) : data(value) {}
    Value(QString value) : data(std::move(value)) {}
    Value(const char* value) : data(QString::fromUtf8(value)) {}
    Value(Object value) : data(std::move(value)) {}
    Value(QList<qint32> values) : data(std::move(values)) {}
    Value(QList<qint64> values) : data(std::move(values)) {}
    Value(QStringList values) : data(std::move(values)) {}
    Value(QList<Object> values) : data(std::move(values)) {}

    Type GetType() const { return static_cast<Type>(data.index()); }
    bool IsNull() const { return GetType() == Type::Null; }
    const Variant& Data() const { return data; }

    /// The value when it is a T, else nullptr: for input that should be skipped rather than throw.
    template <typename T>
    const T* If() const {
        return std::get_if<T>(&data);
    }

    /// The value as a T. Null reads as T's zero; another type throws TypeError, which names `key` if given.
    template <typename T>
    T As(const QString& key = {}) const {
        if (const T* value = If<T>()) return *value;
        if (!IsNull()) ThrowMismatch(key, Value(T{}).GetType());
        return T{};
    }

    bool operator==(const Value& other) const;

private:
    [[noreturn]] void ThrowMismatch(const QString& key, Type wanted) const;

    Variant data;
};

struct Entry {
    QString key;
    Value value;

    bool operator==(const Entry&) const = default;
};

/// Prints every value, secrets included: meant for tests and debugging, not for logs.
QDebug operator<<(QDebug debug, const Object& object);
QDebug operator<<(QDebug debug, const Value& value);

}  // namespace protocol

Q_DECLARE_TYPEINFO(protocol::Entry, Q_RELOCATABLE_TYPE);

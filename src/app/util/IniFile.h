/*
 * Holds INI data as sections of key and value entries whose values stay text until a caller
 * converts them. IniFile owns the sections and each section owns its entries, both kept in the
 * order they were added unless moved by position. IniFile::Set rebuilds a section with the file's
 * comparer, so keys and section names then follow one rule.
 */
#pragma once

#include <QIODevice>
#include <QStringList>
#include <list>
#include <optional>

// Names compare by a Qt::CaseSensitivity. Whatever is called an error here throws engine::Error.

struct IniValue {
    IniValue() = default;
    IniValue(const QString& text) : Value(text) {}
    // Needed beside the QString one: without it a string literal would turn into bool, a closer
    // conversion than QString, and be stored as True.
    IniValue(const char* text) : Value(text) {}
    IniValue(bool value) : Value(value ? "True" : "False") {}
    IniValue(int number) : Value(QString::number(number)) {}
    IniValue(unsigned number) : Value(QString::number(number)) {}
    IniValue(float number);
    IniValue(double number);

    bool ToBool(bool valueIfInvalid = false) const;
    int ToInt(int valueIfInvalid = 0) const;
    double ToDouble(double valueIfInvalid = 0) const;
    // A single argument is preserveWhitespace; outer quotes are taken off here.
    QString GetString(bool preserveWhitespace = false) const { return GetString(true, preserveWhitespace); }
    QString GetString(bool allowOuterQuotes, bool preserveWhitespace) const;
    QString ToString() const { return Value.value_or(QString()); }

    // Unset differs from empty text: operator[] of a section gives an unset value for a missing
    // key, while ToString() is empty for both.
    std::optional<QString> Value;
};

class IniSection {
public:
    using Entry = std::pair<QString, IniValue>;

    explicit IniSection(bool ordered = false, Qt::CaseSensitivity comparer = Qt::CaseInsensitive)
        : Ordered(ordered), comparer(comparer) {}
    IniSection(const IniSection& other, Qt::CaseSensitivity comparer);

    // Returns a copy and adds nothing, so writing to the result leaves the section as it was; Set
    // changes it.
    IniValue operator[](const QString& key) const { return TryGetValue(key).value_or(IniValue()); }
    std::optional<IniValue> TryGetValue(const QString& key) const;
    bool ContainsKey(const QString& key) const { return Find(key) >= 0; }
    QStringList Keys() const;
    qsizetype Count() const { return values.size(); }
    // Constant iterators, so no key can be renamed into a duplicate from outside.
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    void Set(const QString& key, const IniValue& value);
    void Add(const QString& key, const IniValue& value);  // a key that is there is an error
    bool Remove(const QString& key);
    void Clear() { values.clear(); }

    // By position: an error unless the section is ordered and the stretch lies within it. No count means "to the end".
    qsizetype IndexOf(const QString& key, qsizetype index = 0, std::optional<qsizetype> count = {}) const;
    qsizetype LastIndexOf(const QString& key, qsizetype index = 0, std::optional<qsizetype> count = {}) const;
    void Insert(qsizetype index, const QString& key, const IniValue& value);
    void InsertRange(qsizetype index, const QList<Entry>& entries);
    void RemoveAt(qsizetype index);
    void RemoveRange(qsizetype index, qsizetype count);
    void Reverse(qsizetype index = 0, std::optional<qsizetype> count = {});
    QList<IniValue> GetOrderedValues() const;
    IniValue& At(qsizetype position);

    // Allows the positional calls. Entries sit in a list either way, so changing this moves
    // nothing.
    bool Ordered;

private:
    qsizetype Find(const QString& key) const;
    qsizetype StretchEnd(const char* operation, qsizetype index, std::optional<qsizetype> count) const;

    // No two keys are equal under comparer; Find stops at the first match and depends on it.
    QList<Entry> values;
    Qt::CaseSensitivity comparer;
};

class IniFile {
public:
    static constexpr Qt::CaseSensitivity DefaultComparer = Qt::CaseInsensitive;

    explicit IniFile(Qt::CaseSensitivity comparer = DefaultComparer) : StringComparer(comparer) {}

    // Adds to the sections that are there. A file that cannot be read or written is an error.
    void Load(const QString& path, bool ordered = false);
    void Load(QIODevice& stream, bool ordered = false);
    void Save(const QString& path, QIODevice::OpenMode mode = QIODevice::Truncate) const;
    void Save(QIODevice& stream) const;
    QString GetContents() const;

    IniSection& operator[](const QString& name);  // makes one that is missing
    IniSection& Set(const QString& name, const IniSection& section);
    IniSection& Add(const QString& name, const IniSection& section = IniSection());  // a name that is there is an error
    IniSection* TryGetSection(const QString& name);
    bool ContainsSection(const QString& name) const;
    bool Remove(const QString& name);
    void Clear() { sections.clear(); }
    qsizetype Count() const { return std::ssize(sections); }
    auto begin() const { return sections.begin(); }
    auto end() const { return sections.end(); }

    bool SaveEmptySections = false;

private:
    // Keeps a reference to name, so the result must not outlive the argument.
    auto Named(const QString& name) const {
        return [&name, this](const auto& entry) { return entry.first.compare(name, StringComparer) == 0; };
    }

    Qt::CaseSensitivity StringComparer;
    // A list leaves its elements in place, so a reference from operator[] or a pointer from
    // TryGetSection lasts until that section is removed.
    std::list<std::pair<QString, IniSection>> sections;
};

/*
 * Reads INI text into sections of key and value entries, lets callers look them up and edit them,
 * and writes them back. Load builds the sections line by line, GetContents turns them into text
 * again, and Save writes that text as UTF-8. Set and Add keep keys unique by asking Find first,
 * which lets the positional calls treat a key as having one place. Those calls pass through
 * StretchEnd, which throws before anything is changed. Comment lines are not kept, so saving a
 * loaded file drops them.
 */
#include "app/util/IniFile.h"

#include <QFile>
#include <QTextStream>
#include <charconv>

#include "app/Format.h"
#include "engine/Guard.h"

namespace {

// Gives the fewest digits that read back as the same number, whatever the locale: 0.1f becomes
// 0.1, not 0.10000000149. The longest double takes 24 characters, so 32 are enough.
QString ShortestText(std::floating_point auto number) {
    char text[32];
    return QString::fromLatin1(text, std::to_chars(text, std::end(text), number).ptr - text);
}

void Open(QFile& file, QIODevice::OpenMode mode) {
    if (!file.open(mode)) throw engine::Error(file.fileName() + ": " + file.errorString());
}

}  // namespace

IniValue::IniValue(float number) : Value(ShortestText(number)) {}

IniValue::IniValue(double number) : Value(ShortestText(number)) {}

// Words other than true and false, such as 1 or yes, give valueIfInvalid, and so does an unset
// value.
bool IniValue::ToBool(bool valueIfInvalid) const {
    const QString word = ToString().trimmed().toLower();
    return word == "true" || (word != "false" && valueIfInvalid);
}

int IniValue::ToInt(int valueIfInvalid) const {
    bool isValid = false;
    const int number = ToString().toInt(&isValid);
    return isValid ? number : valueIfInvalid;
}

double IniValue::ToDouble(double valueIfInvalid) const {
    bool isValid = false;
    const double number = ToString().toDouble(&isValid);
    return isValid ? number : valueIfInvalid;
}

QString IniValue::GetString(bool allowOuterQuotes, bool preserveWhitespace) const {
    const QString trimmed = ToString().trimmed();
    // The length test keeps a lone quote mark from counting as both the opening and the closing
    // one.
    const bool isQuoted = allowOuterQuotes && trimmed.size() >= 2 && trimmed.startsWith('"') && trimmed.endsWith('"');
    const QString text = isQuoted ? trimmed.sliced(1).chopped(1) : ToString();
    // Spaces inside the quotes survive only when whitespace is preserved: " a " gives a with a
    // space on either side, or else a bare a.
    return preserveWhitespace ? text : text.trimmed();
}

IniSection::IniSection(const IniSection& other, Qt::CaseSensitivity comparer) : IniSection(other.Ordered, comparer) {
    // Setting the entries one by one merges keys that are equal under the new comparer: Key=1 and
    // key=2 become Key=2 when case stops counting.
    for (const auto& [key, value] : other) Set(key, value);
}

qsizetype IniSection::Find(const QString& key) const {
    for (qsizetype index = 0; index < Count(); ++index)
        if (values[index].first.compare(key, comparer) == 0) return index;
    return -1;
}

std::optional<IniValue> IniSection::TryGetValue(const QString& key) const {
    const qsizetype index = Find(key);
    return index < 0 ? std::nullopt : std::optional(values[index].second);
}

QStringList IniSection::Keys() const {
    QStringList keys;
    for (const Entry& entry : values) keys.append(entry.first);
    return keys;
}

void IniSection::Set(const QString& key, const IniValue& value) {
    if (const qsizetype index = Find(key); index >= 0)
        values[index].second = value;
    else
        values.emplaceBack(key, value);
}

void IniSection::Add(const QString& key, const IniValue& value) {
    if (ContainsKey(key)) throw engine::Error("The key is already there: " + key);
    values.emplaceBack(key, value);
}

bool IniSection::Remove(const QString& key) {
    const qsizetype index = Find(key);
    if (index >= 0) values.remove(index);
    return index >= 0;
}

qsizetype IniSection::StretchEnd(const char* operation, qsizetype index, std::optional<qsizetype> count) const {
    if (!Ordered) throw engine::Error(Format("Cannot call {0} on IniSection: section was not ordered.", operation));
    // Comparing count with Count() - index, once index is known to be in range, avoids an overflow
    // in index + count. With 3 entries, index 1 takes a count up to 2, and index 3 takes only 0.
    if (index < 0 || index > Count() || count.value_or(0) < 0 || count.value_or(0) > Count() - index)
        throw engine::Error(Format("{0}: the position or count is out of range.", operation));
    return count ? index + *count : Count();
}

qsizetype IniSection::IndexOf(const QString& key, qsizetype index, std::optional<qsizetype> count) const {
    const qsizetype end = StretchEnd("IndexOf(string)", index, count);
    // Keys are unique, so one search of the whole section is enough; a hit outside the stretch
    // counts as none.
    const qsizetype found = Find(key);
    return found >= index && found < end ? found : -1;
}

qsizetype IniSection::LastIndexOf(const QString& key, qsizetype index, std::optional<qsizetype> count) const {
    StretchEnd("LastIndexOf(string)", index, count);
    return IndexOf(key, index, count);  // a key is there at most once
}

void IniSection::Insert(qsizetype index, const QString& key, const IniValue& value) {
    StretchEnd("Insert(int, string, IniValue)", index, 0);
    // Add appends and refuses a duplicate, then the entry is moved into place: x at 1 in a, b, c
    // goes through a, b, c, x to a, x, b, c.
    Add(key, value);
    values.move(Count() - 1, index);
}

void IniSection::InsertRange(qsizetype index, const QList<Entry>& entries) {
    StretchEnd("InsertRange(int, entries)", index, 0);
    for (const auto& [key, value] : entries) Insert(index++, key, value);
}

void IniSection::RemoveAt(qsizetype index) {
    // A count of 1 rules out index == Count(), which an empty stretch would allow.
    StretchEnd("RemoveAt(int)", index, 1);
    values.remove(index);
}

void IniSection::RemoveRange(qsizetype index, qsizetype count) {
    StretchEnd("RemoveRange(int, int)", index, count);
    values.remove(index, count);
}

void IniSection::Reverse(qsizetype index, std::optional<qsizetype> count) {
    const qsizetype end = StretchEnd("Reverse()", index, count);
    std::reverse(values.begin() + index, values.begin() + end);
}

QList<IniValue> IniSection::GetOrderedValues() const {
    StretchEnd("GetOrderedValues()", 0, {});
    QList<IniValue> ordered;
    for (const Entry& entry : values) ordered.append(entry.second);
    return ordered;
}

IniValue& IniSection::At(qsizetype position) {
    if (!Ordered) throw engine::Error("Cannot index IniSection using integer key: section was not ordered.");
    StretchEnd("At(int)", position, 1);
    return values[position].second;
}

void IniFile::Load(const QString& path, bool ordered) {
    QFile file(path);
    Open(file, QIODevice::ReadOnly);
    Load(file, ordered);
}

void IniFile::Load(QIODevice& stream, bool ordered) {
    IniSection* section = nullptr;
    for (QTextStream reader(&stream); !reader.atEnd();) {
        const QString line = reader.readLine();
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            // A header without ] is skipped and leaves the section before it current. A repeated
            // name starts that section afresh through Set, without its earlier keys.
            if (trimmed.contains(']'))
                section = &Set(trimmed.sliced(1).section(']', 0, 0).trimmed(), IniSection(ordered));
        } else if (section && !trimmed.startsWith(';') && trimmed.indexOf('=') > 0) {
            // The key is trimmed but the value stays as written, later = signs included: a = b=c
            // gives the key a and the value b=c with its leading space.
            section->Set(line.section('=', 0, 0).trimmed(), line.section('=', 1));
        }
    }
}

void IniFile::Save(const QString& path, QIODevice::OpenMode mode) const {
    QFile file(path);
    // Unbuffered, so a failed write shows in the result of write() and is not lost when the file
    // closes.
    Open(file, mode | QIODevice::WriteOnly | QIODevice::Unbuffered);
    Save(file);
}

void IniFile::Save(QIODevice& stream) const {
    const QByteArray bytes = GetContents().toUtf8();
    if (stream.write(bytes) != bytes.size()) throw engine::Error(stream.errorString());
}

QString IniFile::GetContents() const {
    QString text;
    for (const auto& [name, section] : sections) {
        if (section.Count() == 0 && !SaveEmptySections) continue;
        text += Format("[{0}]\n", name.trimmed());
        for (const auto& [key, value] : section) text += Format("{0}={1}\n", key, value.ToString());
        text += '\n';
    }
    return text;
}

IniSection& IniFile::operator[](const QString& name) {
    if (IniSection* section = TryGetSection(name)) return *section;
    return sections.emplace_back(name, IniSection(false, StringComparer)).second;
}

IniSection& IniFile::Set(const QString& name, const IniSection& section) {
    // The copy uses this file's comparer. A section already there under the name is replaced, not
    // merged, and keeps its place.
    return (*this)[name] = IniSection(section, StringComparer);
}

IniSection& IniFile::Add(const QString& name, const IniSection& section) {
    if (ContainsSection(name)) throw engine::Error("The section is already there: " + name);
    return Set(name, section);
}

IniSection* IniFile::TryGetSection(const QString& name) {
    const auto found = std::ranges::find_if(sections, Named(name));
    return found == sections.end() ? nullptr : &found->second;
}

bool IniFile::ContainsSection(const QString& name) const { return std::ranges::any_of(sections, Named(name)); }

bool IniFile::Remove(const QString& name) { return sections.remove_if(Named(name)) > 0; }

#pragma once

#include <QString>

namespace protocol {

/// A command or key name known at compile time. It turns into a QString without allocating.
class Name {
public:
    template <std::size_t Size>
    constexpr Name(const char16_t (&text)[Size]) : text(text), size(Size - 1) {}

    QString ToString() const { return QString::fromRawData(reinterpret_cast<const QChar*>(text), size); }
    operator QString() const { return ToString(); }

    friend bool operator==(Name a, Name b) { return a.View() == b.View(); }
    friend bool operator==(Name a, const QString& b) { return a.View() == QStringView(b); }

private:
    constexpr QStringView View() const { return {text, size}; }

    const char16_t* text;
    qsizetype size;
};

}  // namespace protocol

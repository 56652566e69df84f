#pragma once

#include <QStringList>
#include <type_traits>

QString FillPlaceholders(const QString& pattern, const QStringList& values);

// Fills "{0}", "{1}"… in one pass, so a value that holds a placeholder stays as it is. The pattern is always a literal.
template <size_t Size, class... Values>
QString Format(const char (&pattern)[Size], const Values&... values) {
    const auto text = []<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            return QString::number(value);
        else
            return QString(value);
    };
    return FillPlaceholders(QString::fromUtf8(pattern), {text(values)...});
}

/*
 * Turns palette entries and colour strings into QColor, and applies an alpha that is within range.
 */
#include "app/util/ColorUtils.h"

#include "app/Logger.h"

QColor ColorUtils::GetColor(eColorType type) {
    static const QStringList palette{"#727375", "#8E89FC", "#62D61C"};
    // Green, 2, takes the third entry; an index beyond the list yields an empty string, which is
    // no colour and so gives white.
    return GetColor(palette.value(static_cast<int>(type)));
}

QColor ColorUtils::GetColor(const QString& html) {
    const QColor color = QColor::fromString(html);
    return color.isValid() ? color : Qt::white;
}

QColor AlphaColorHelper::alphaColor(QColor color, float alpha) {
    if (alpha >= 0 && alpha <= 1)
        color.setAlphaF(alpha);
    else
        Logger::Log("in_alphaValue Value is Out of range!!", LogLevel::ERROR);
    return color;
}

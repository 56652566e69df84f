#pragma once

#include <QColor>

enum class eColorType { Gray = 0, Purple = 1, Green = 2 };

// What is no colour gives white.
namespace ColorUtils {
QColor GetColor(eColorType type);
QColor GetColor(const QString& html);
}  // namespace ColorUtils

namespace AlphaColorHelper {
// An alpha outside 0 to 1 is logged and changes nothing.
QColor alphaColor(QColor color, float alpha);
}  // namespace AlphaColorHelper

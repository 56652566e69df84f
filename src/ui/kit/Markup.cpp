#include "ui/kit/Markup.h"

#include <QRegularExpression>

QString Markup::ToStyledText(const QString& markup) {
    static const QRegularExpression emphasis("&lt;(/?[bi])&gt;");
    static const QRegularExpression colour("&lt;color=(#[0-9A-Fa-f]{6}|[a-z]+)&gt;");
    static const QRegularExpression entity("&amp;(lt|gt|amp|quot);");
    // Everything is escaped first; then only what is allowed is let back in.
    return markup.toHtmlEscaped()
        .replace(emphasis, "<\\1>")
        .replace(colour, "<font color=\"\\1\">")
        .replace("&lt;/color&gt;", "</font>")
        .replace(entity, "&\\1;")
        .replace('\n', "<br>");
}

#include "moc_Markup.cpp"

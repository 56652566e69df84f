/*
 * Reads and writes the system clipboard as plain text through Qt, which needs a running
 * QGuiApplication.
 */
#pragma once

#include <QClipboard>
#include <QGuiApplication>

namespace ClipBoard {
inline QString clipboard() { return QGuiApplication::clipboard()->text(); }
inline void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
}  // namespace ClipBoard

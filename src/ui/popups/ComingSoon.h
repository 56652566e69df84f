#pragma once

#include <QString>

// The toast of a button whose feature is not there yet. It replaces any other toast and lets the user walk on.
void ShowComingSoon(const QString& text);
// The same toast for any plain text, such as why the server refused something.
void ShowToast(const QString& text);

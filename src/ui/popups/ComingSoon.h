#pragma once

#include <QString>

// The toast of a button whose feature is not there yet. It replaces any other toast and lets the user walk on.
void ShowComingSoon(const QString& text);

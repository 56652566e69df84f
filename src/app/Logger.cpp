/*
 * Routes messages to Qt's console streams and exceptions to the engine's log.
 */
#include "app/Logger.h"

#include <QDebug>

#include "engine/Guard.h"

// With `NDEBUG` defined the body is empty, and the attributes prevent warnings about unused
// parameters.
void Logger::Log([[maybe_unused]] const QString& message, [[maybe_unused]] LogLevel level) {
#ifndef NDEBUG
    switch (level) {
    // Falls through on purpose, so DEBUG lines come out as warnings too.
    case LogLevel::DEBUG:
    case LogLevel::WARN: qWarning().noquote() << message; break;
    case LogLevel::INFO: qInfo().noquote() << message; break;
    case LogLevel::ERROR: qCritical().noquote() << message; break;
    }
#endif
}

void Logger::ExceptionLog(const std::exception_ptr& error) { engine::LogError(error); }

#pragma once

#include <QString>
#include <exception>

namespace Utils {

enum class LogLevel { DEBUG = 0, INFO = 1, WARN = 2, ERROR = 3 };

namespace Logger {

// Writes to the console in debug builds only. Tokens, keys, push ids and birth dates never go in here.
void Log(const QString& message, LogLevel level = LogLevel::INFO);

// Writes in every build.
void ExceptionLog(const std::exception_ptr& error);

}  // namespace Logger
}  // namespace Utils

using Utils::LogLevel;
namespace Logger = Utils::Logger;

/*
 * Writes a caught exception to the log as critical, with its text when it derives from
 * std::exception.
 */
#include "engine/Guard.h"

#include <QDebug>

namespace engine {

void LogError(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        qCritical().noquote() << "Unhandled error:" << known.what();
    } catch (...) {
        qCritical() << "Unhandled error of an unknown type";
    }
}

}  // namespace engine

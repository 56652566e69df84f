#pragma once

#include <QString>

#include <stdexcept>

namespace backend {

/// Something could not be done, for a reason that may be shown to whoever asked.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

}  // namespace backend

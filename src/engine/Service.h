#pragma once

#include <QtGlobal>

namespace engine {

// Base of an object of which there is one at a time, reached from anywhere while its owner keeps it.
template <class T>
class Service {
public:
    static T& Get() {
        Q_ASSERT(current);
        return static_cast<T&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Service() { current = this; }
    ~Service() { current = nullptr; }

private:
    Q_DISABLE_COPY_MOVE(Service)
    static inline Service* current = nullptr;
};

}  // namespace engine

#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

namespace engine {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
};

void LogError(const std::exception_ptr& error) noexcept;

// Runs `action`; an error in it is logged and stops nothing else. Answers whether it ran to its end.
template <class Action>
bool Guard(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        LogError(std::current_exception());
        return false;
    }
}

// A T whose operations may throw when a layout calls them, without the error passing through Qt.
template <class T>
class Guarded final : public T {
public:
    using T::T;

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
        int rest = -1;
        Guard([&] { rest = T::qt_metacall(call, id, arguments); });
        return rest;
    }
};

// Makes an object that a layout will call, owned by `parent`.
template <class T, class... Arguments>
T* MakeGuarded(QObject* parent, Arguments&&... arguments) {
    T* object = new Guarded<T>(std::forward<Arguments>(arguments)...);
    object->setParent(parent);
    return object;
}

}  // namespace engine

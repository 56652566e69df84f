#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QProperty>

// A field that C++ assigns and a layout binds to: VIEW_PROPERTY(bool, busy){true};
#define VIEW_PROPERTY(Type, name)                             \
    Q_PROPERTY(Type name READ Read##name BINDABLE Bind##name) \
    Type Read##name() const { return name.value(); }          \
    QBindable<Type> Bind##name() { return &name; }            \
    QProperty<Type> name

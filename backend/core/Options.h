#pragma once

#include <QDir>
#include <QHostAddress>

namespace backend {

struct Options {
    QDir data;
    QDir content;
    QHostAddress listen = QHostAddress::LocalHost;
    quint16 gamePort = 9933;
    quint16 httpPort = 9934;
};

}  // namespace backend

#pragma once

#include <QDir>
#include <QHostAddress>

#include <chrono>

namespace backend {

struct Options {
    QDir data;
    QDir content;
    QHostAddress listen = QHostAddress::LocalHost;
    quint16 gamePort = 9933;
    quint16 httpPort = 9934;
    /// A game connection that sends nothing for this long, or has not logged in to the zone by then, is closed. The
    /// app sends a keep-alive every 15 s.
    std::chrono::seconds idleTimeout{60};
    /// The messages a second that one game connection may send on average; bursts may use four seconds' worth. The
    /// app sends about 50 while its user walks.
    int messageRate = 500;
};

}  // namespace backend

#pragma once

#include <QQuickItem>

#include "engine/Routine.h"

// A decoration from which reaction bubbles keep rising.
class ChatBubble : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class eBubbleType { Clap = 0, Heart = 1, Surprise = 2, TT = 3, None = 4 };

protected:
    void componentComplete() override;

private:
    engine::Routine Spawn();
};

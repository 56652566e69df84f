/*
 * Shows a text for a given time and then disposes of itself.
 */
#include "world/chat/SpeechBubble.h"

void SpeechBubble::SetText(const QString& text, float time) {
    speechText = text;
    engine::StartRoutine(this, [this, time]() -> engine::Routine {
        co_await engine::NextFrame();  // by then the text has been laid out
        // Converts the laid-out height to world units plus a margin: 40 gives 40 * 0.12 + 0.2 = 5.
        View()->setHeight(View()->property("preferredHeight").toDouble() * 0.12 + 0.2);
        co_await engine::Seconds(time);
        Dispose();
    });
}

#include "moc_SpeechBubble.cpp"

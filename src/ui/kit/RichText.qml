import QtQuick
import Quovara

// Set `markup`, never `text`. See Markup.h.
BodyText {
    property string markup

    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    text: Markup.ToStyledText(markup)
}

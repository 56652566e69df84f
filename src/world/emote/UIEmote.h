#pragma once

#include <array>

#include "ui/SlidePanel.h"
#include "ui/kit/RowModel.h"
#include "world/emote/UIEmoteButton.h"

// The HUD's menu of emotes, dances and poses.
class UIEmote : public SlidePanel {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* emoteContent MEMBER emoteContent CONSTANT)
    Q_PROPERTY(QStringList tabNames MEMBER TabNames CONSTANT)

public:
    enum EmoteType { Emotes = 0, Dances = 1, Poses = 2 };

    void LoadEmote(const QString& gender);
    // Closes the menu without its animation.
    void SetEndAnim();

    static bool DoCheckDance(int id);
    static bool DoCheckPost(int id);

    Q_INVOKABLE void OnClick_EmoteTap(int tab);
    Q_INVOKABLE void OnClick_OpenEmote();
    Q_INVOKABLE void OnClick_CloseEmote();

    RowModel* const emoteContent = new RowModel(this);  // the UIEmoteButtons of the current tab
    VIEW_PROPERTY(int, emoteType){Emotes};
    VIEW_PROPERTY(QString, titleText){TabNames[Emotes]};
    VIEW_PROPERTY(int, playingId);  // the own avatar's animation
    VIEW_PROPERTY(bool, showsEmoteBtn){true};
    bool bWaitEmoteAnim = false;  // the menu is open

private:
    static inline const QStringList TabNames{"Emotes", "Dances", "Poses"};

    void OnFrame() override;
    void EmoteAnimOutControl() { bWaitEmoteAnim = true; }
    void EmoteAnimInControl();

    std::array<QList<UIEmoteButton>, 3> buttons;  // by EmoteType
};

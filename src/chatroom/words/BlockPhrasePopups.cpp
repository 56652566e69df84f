/*
 * Keeps the list of blocked words and the rows of an open editor in step, and sends changes to the
 * server. Adding and removing send the same packet, which holds just the word, and neither click
 * touches the rows. AddOrDeleteWord changes the list and then the open editor, while an editor
 * opened later copies the list in Init.
 */
#include "chatroom/words/BlockPhrasePopups.h"

#include "app/GameInstance.h"
#include "chatroom/BlockWordListInfo.h"
#include "net/ServerInstance.h"
#include "protocol/Commands.h"
#include "ui/UIInstance.h"
#include "ui/popups/P_UINoticePopup.h"

// Replaces the whole list. An empty answer counts as loaded too, and until the first one
// AddOrDeleteWord ignores its calls.
void BlockWordListInfo::Parse(const protocol::Object& data) {
    QList<BlockWordInfo> words;
    for (const protocol::Object& row : data.GetObjectArray(Flag::FLAG_WORD_BLOCK_LIST))
        words.append({row.GetText(Flag::FLAG_WORD_BLOCK)});
    blockWordInfos = words;
    isLoaded = true;
}

// Works as a toggle: a word in the list is taken out, another is appended, so the same word twice
// leaves the list as it was. The comparison is exact, upper and lower case included.
void BlockWordListInfo::AddOrDeleteWord(const QString& word) {
    if (!isLoaded || word.isEmpty()) return;
    auto* editor = UIInstance::Instance()->GetPopup<UIBlockPhrasePopup>();
    for (qsizetype i = 0; i < blockWordInfos.size(); ++i) {
        if (blockWordInfos[i].word != word) continue;
        blockWordInfos.removeAt(i);
        if (editor) editor->RemoveContent(word);
        return;
    }
    blockWordInfos.append({word});
    if (editor) editor->CreateContent(word);
}

void UIBlockPhrasePopup::Init() {
    CurrentType = ePopupType::BlockPhrase;
    for (const auto& blocked : GameInstance::Instance()->blockWordInfos->blockWordInfos) CreateContent(blocked.word);
}

void UIBlockPhrasePopup::CreateContent(const QString& word) { blockPhraseContents->Append(QStringList{word}); }

// Returns right after the first removal, so the loop never runs on over rows that have moved up.
void UIBlockPhrasePopup::RemoveContent(const QString& word) {
    for (int row = 0; row < blockPhraseContents->Count(); ++row)
        if (blockPhraseContents->At<QString>(row) == word) return blockPhraseContents->Remove(row, 1);
}

// Length is tested before duplicates, and against the rows shown. QString counts UTF-16 units, so
// many an emoji counts as two characters.
QString UIBlockPhrasePopup::CheckWord(const QString& word) const {
    if (word.size() < MinWord) return "Must have 3 or more characters";
    if (word.size() > MaxWord) return "Words must be 15 characters or less";
    for (int row = 0; row < blockPhraseContents->Count(); ++row)
        if (blockPhraseContents->At<QString>(row) == word) return "it's a word you already have";
    return {};
}

void UIBlockPhrasePopup::OnInputChanged(const QString& text) {
    QString joined = text;
    // The length limits apply to the joined word: "a b" counts as 2 characters, not 3.
    joined.remove(' ');  // other white space stays
    inputText = joined;
}

void UIBlockPhrasePopup::OnClick_Add() {
    const QString word = inputText;
    if (const QString refusal = CheckWord(word); !refusal.isEmpty()) {
        P_UINoticePopup::InInfo notice;
        notice.desc = refusal;
        UIInstance::Instance()->ShowPopupUI<P_UINoticePopup>(ePopupType::P_UINoticePopup, notice);
        return;
    }
    chatroom::Send_PACKET_WORD_BLOCK(word);
    // Emptied only after sending; a refused word stays in the field to be corrected.
    inputText = QString();
}

void UIBlockPhrasePopup::OnClick_Remove(const QString& word) { chatroom::Send_PACKET_WORD_BLOCK(word); }

void UIBlockPhrasePopup::OnClick_Info() {
    UIInstance::Instance()->ShowPopupUI<UIBlockPhraseInfoPopup>(ePopupType::BlockPhraseInfo);
}

void chatroom::Send_PACKET_WORD_BLOCK(const QString& word) {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_WORD_BLOCK,
                                              protocol::Object().PutText(Flag::FLAG_WORD_BLOCK, word));
}

#include "moc_BlockPhrasePopups.cpp"

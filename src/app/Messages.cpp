// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Messages.h"

#include "app/AppForms.h"
#include "app/Game.h"

namespace game {

void ShowMsg(Game& game, std::string_view text) {
    game.platform().beep();
    // window<MessageForm>() creates and loads the window on the first message, so later lines can
    // rely on it.
    MessageForm& window = game.window<MessageForm>();
    window.show();
    window.lblText.setText(std::string(text));
    // Clearing the detail here is how a new message drops the previous one's detail; ShowMsgDetail
    // must come after ShowMsg or its text is lost.
    window.lblDetail.setText("");
    window.setVisible(true);
    window.show();
    // MakeTopmost finds the window by name through existing(), which succeeds because window<>
    // loaded it.
    MakeTopmost(game, window.name());
}

void ShowMsgDetail(Game& game, std::string_view detail) {
    game.window<MessageForm>().lblDetail.setText(std::string(detail));
}

void MsgBox(Game& game, std::string_view text) {
    MsgBox(game, text, kAppTitle);
}

void MsgBox(Game& game, std::string_view text, std::string_view title) {
    game.platform().messageBox(std::string(text), std::string(title));
}

void MakeTopmost(Game& game, std::string_view formName) {
    if (forms::Form* form = game.existing(formName)) game.platform().makeTopmost(*form);
}

void PostSystemMessage(Game& game, std::string_view text, std::string_view playerKey) {
    // A key with no player makes byKey return null and the call ends silently; otherwise the text
    // is set before the flag is raised.
    PlayerState* player = game.state().byKey(playerKey);
    if (!player) return;
    player->setSystemMessage(std::string(text));
    player->setNewMessage(true);
}

}  // namespace game

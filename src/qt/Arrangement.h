// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's windows stand on the screen and which is in front.
//
// A player's own windows belong to his panel and open beside it, the room
// there going to the smaller windows first, each in a place of its own, the
// larger ones cascaded when the room runs out; a shared window opened from
// a panel opens beside it too, and one too large for the room there where
// it hides the fewest of the panel's buttons; the main menu stands to its
// lists and credits as a panel does, and the exit question opens next to the
// window that asked it, as a box does;
// both panels open at one place; a window that covers the game (the pause
// screen) takes the whole screen the game is on and stays above the game's
// windows while it is up. A box that waits is never covered, and the windows kept on top
// (the message window) stay usable beside it. The desktop lists the game
// once: every other window belongs to the game's window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "forms/Form.h"
#include "qt/WindowPlaces.h"

class QWidget;
class QWindow;

namespace game {
class Game;
}

namespace front {

class FormWindow;

// Every window of the game the screen shows, by its form.
using Windows = std::map<const forms::Form*, std::unique_ptr<FormWindow>>;

// Where a box of `size` (its frame) opens near the window at `near`: right
// of it, else left, else below, else above it, within `area`; where none
// fits, the corner of the area farthest from the window's centre.
QPoint nearWindow(const QRect& near, QSize size, const QRect& area);

// Where a window of `size` (its frame) at `at` stands moved onto `area` as
// far as it must be.
QPoint pulledOnto(QPoint at, QSize size, const QRect& area);

// Where a box of `size` (its frame) opens over the window at `over`: in its
// middle, moved onto `area` as far as it must be.
QPoint centredOn(const QRect& over, QSize size, const QRect& area);

class Arrangement : public QObject {
  public:
    // `windows` is the binder's, read as it grows.
    Arrangement(const game::Game& game, const Windows& windows);

    // The window of `form` in front, opened where it belongs the first time.
    void present(const forms::Form& form);
    // Readies the hidden window of `form`, built ahead and sized, for where
    // it will first open: a player's window belongs to his panel, and the
    // spots beside the panel are worked out; for a panel, the spots beside
    // where it will stand.
    void prepare(const forms::Form& form, FormWindow& window);
    // Works out anew where the hidden window of `form`, built ahead and
    // never placed, will first open beside its player's panel on the
    // screen, should what that place depends on have changed since it was
    // last worked out (a window opened, closed or moved). False when there
    // is nothing to work out.
    bool foresee(const forms::Form& form, const FormWindow& window);
    // The window of `form` off the screen.
    void withdraw(const forms::Form& form);
    // Keeps the window of `form` above every other window from now on.
    void keepOnTop(const forms::Form& form);
    // A box that waits has blocked the window of `form`.
    void blocked(const forms::Form& form);

    // Where every window placed stands now (a window that covers the game
    // has no place of its own).
    WindowPlaces places() const;
    // Where the windows stood (a continued game's): each opens there the
    // first time instead, pulled onto the screen should it be off it.
    void remember(WindowPlaces places) { remembered_ = std::move(places); }
    // The place of a window the screen lets go of while it is hidden: made
    // again, it opens there.
    void rememberPlace(const forms::Form& form, const FormWindow& window);
    // Told, a moment after the windows stop moving, that a window was
    // placed or moved.
    void setOnMoved(std::function<void()> told) { onMoved_ = std::move(told); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Stacking.
    QWindow* gameWindow(const forms::Form& other) const;
    void entrust();
    void keepKeys(const forms::Form& form, const QWindow* hadKeys);
    void handKeysBack(const forms::Form& form);
    static void stepAside(FormWindow& window, const QRect& other);

    // Places.
    FormWindow* panelWindowOf(const forms::Form& form) const;
    void adopt(const forms::Form& form, FormWindow& window, const QWindow* hadKeys);
    void placeNearAsker(FormWindow& window, const QWindow* hadKeys) const;
    FormWindow* visiblePanel() const;
    FormWindow* visibleMenu() const;
    // Spots on a grid of columns and rows, in their order: each kept as the
    // number of its cell, half the memory of a point.
    struct Spots {
        std::vector<int> xs;
        std::vector<int> ys;
        std::vector<std::uint32_t> cells;  // row × columns + column
        std::size_t size() const { return cells.size(); }
        QPoint operator[](std::size_t i) const {
            return {xs[cells[i] % xs.size()], ys[cells[i] / xs.size()]};
        }
    };
    static const Spots& spotsBeside(const QRect& panel, QSize size, const QRect& area);
    static Spots findSpotsBeside(const QRect& panel, QSize size, const QRect& area);
    std::vector<std::pair<std::string, QRect>> planBeside(
        const QRect& panel, QSize frame, const QRect& area, int owner,
        const forms::Form* opening = nullptr) const;
    std::optional<QPoint> besidePanel(const FormWindow& panel, const forms::Form& form,
                                      const FormWindow& window) const;
    QPoint placeBesidePanel(const FormWindow& panel, const forms::Form& form,
                            const FormWindow& window);
    // What the place of a window beside a panel is worked out from: the
    // panel, the screen, the window's size, and where the game's windows
    // stand, which are shown, which placed and which the game has opened
    // (the window whose place it is counts as opened: it is by then).
    struct Surroundings {
        struct Other {
            const forms::Form* form;
            const FormWindow* window;
            bool visible;
            bool placed;
            bool opened;
            QRect frame;
            QSize size;
            bool operator==(const Other&) const = default;
        };
        QRect panel;
        QSize panelSize;
        QRect area;
        QSize size;
        std::vector<Other> others;
        bool operator==(const Surroundings&) const = default;
    };
    Surroundings surroundings(const FormWindow& panel, const FormWindow& window) const;
    static QPoint overPanel(const FormWindow& panel, QSize size, const QRect& area);
    int ownerOf(const FormWindow& panel) const;
    QPoint panelPlace(const forms::Form& form, const FormWindow& window) const;
    QRect gameScreen(const FormWindow& cover) const;

    bool placeRemembered(const forms::Form& form, FormWindow& window);
    void watchMoves(FormWindow& window);

    // Boxes.
    void admitToBox();
    void watchBox(QWidget& box);

    const game::Game& game_;
    const Windows& windows_;
    // Windows kept on top for good (the message window); the window covering
    // the game, if it is up; the windows brought above it.
    std::set<const forms::Form*> topmost_;
    const forms::Form* cover_ = nullptr;
    std::set<const forms::Form*> lifted_;
    // The windows on the screen, in the order they were shown.
    std::vector<const forms::Form*> shown_;
    // The shared windows placed beside a panel.
    std::set<const forms::Form*> besidePanel_;
    // Where player's windows not yet placed will first open beside their
    // panel, worked out ahead, with what from; none where no spot beside
    // the panel is free, which the window's opening works out itself.
    struct Foreseen {
        Surroundings from;
        std::optional<QPoint> at;
    };
    std::map<const forms::Form*, Foreseen> foreseen_;
    // The boxes that wait, watched for their end.
    std::set<const QObject*> boxes_;
    // The windows' places the game began with, and who is told of moves.
    WindowPlaces remembered_;
    std::set<const QObject*> watched_;
    std::function<void()> onMoved_;
    QTimer moved_;
};

}  // namespace front

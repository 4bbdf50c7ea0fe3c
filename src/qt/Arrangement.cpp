// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/Arrangement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Game.h"
#include "qt/FormWindow.h"

namespace front {

namespace {

// The windows that stand for the game among the desktop's windows, in the
// order they do: a panel, else the main menu, the winner window, the splash.
constexpr const char* kGameWindows[] = {"p1", "p2", "frmTut", "frmMain", "frmWiner", "frmSplash"};

constexpr const char* kMenu = "frmMain";

// The windows the main menu opens and stays up beside: the lists both
// players share and the credits.
constexpr const char* kBesideTheMenu[] = {"frmUnits", "frmBuildings", "frmRasy", "frmCredits"};

// The windows that ask what the window with the keys was told to do (the
// exit confirmation): like a box, each opens near that window every time.
constexpr const char* kQuestions[] = {"frmExit"};

template <std::size_t N>
bool isOneOf(const char* const (&names)[N], const std::string& name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

bool standsForTheGame(const std::string& name) {
    return isOneOf(kGameWindows, name);
}

// The room kept free beside a panel for the window that opens there.
constexpr int kSatelliteRoom = 660;
constexpr int kGap = 12;
constexpr int kCascade = 26;
// How long after the last move of a window its place is told, in ms.
constexpr int kSettled = 400;

// A player's windows by their size on a plain screen, smallest first: the
// room beside his panel goes to the smaller windows first, so that as many
// of them as can stand there side by side, and the large ones, which would
// take the room of several, cascade. A window already built counts with its
// own size; these stand for the others until they are.
struct OwnWindow {
    const char* name;  // after the player's key
    int width;
    int height;
};
constexpr OwnWindow kOwnWindows[] = {
    {"Doly", 451, 136},    {"Uzemi", 465, 144},   {"Spionaz", 419, 176}, {"Diplomacie", 595, 232},
    {"General", 449, 316}, {"Special", 496, 305}, {"Budovy", 716, 284},  {"Units", 629, 354},
};

// A player's window belongs to his panel: above it, and not listed among
// the desktop's windows by itself.
void belongTo(FormWindow& window, FormWindow& panel) {
    if (window.parentWidget() != &panel)
        window.setParent(&panel, (window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

// Whether a window of `size` at `at` would overlap `r`: QRect::intersects
// without making the rectangle, for the thousands of spots tried beside a
// panel.
bool overlaps(const QRect& r, QPoint at, QSize size) {
    return at.x() <= r.right() && at.x() + size.width() > r.left() && at.y() <= r.bottom() &&
           at.y() + size.height() > r.top();
}

// The part of the screen a window may take, with a plain screen's where
// there is none.
QRect areaOf(const QWidget& widget) {
    return widget.screen() ? widget.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

QPoint pulledOnto(QPoint at, QSize size, const QRect& area) {
    return {
        std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()))};
}

QPoint nearWindow(const QRect& near, QSize size, const QRect& area) {
    const int midY = near.center().y() - size.height() / 2;
    const int midX = near.center().x() - size.width() / 2;
    const QPoint spots[] = {
        {near.right() + 1 + kGap, midY},
        {near.left() - kGap - size.width(), midY},
        {midX, near.bottom() + 1 + kGap},
        {midX, near.top() - kGap - size.height()},
    };
    auto within = [&](QPoint spot) { return pulledOnto(spot, size, area); };
    for (QPoint spot : spots) {
        const QPoint moved = within(spot);
        if (!QRect(moved, size).intersects(near)) return moved;
    }
    const bool right = near.center().x() < area.center().x();
    const bool down = near.center().y() < area.center().y();
    return within({right ? area.right() : area.left() - size.width(),
                   down ? area.bottom() : area.top() - size.height()});
}

QPoint centredOn(const QRect& over, QSize size, const QRect& area) {
    return pulledOnto(over.topLeft() + QPoint((over.width() - size.width()) / 2,
                                              (over.height() - size.height()) / 2),
                      size, area);
}

Arrangement::Arrangement(const game::Game& game, const Windows& windows)
    : game_(game), windows_(windows) {
    // Moves come in runs (a window dragged, the game placing several): one
    // word of them once the run is over.
    moved_.setSingleShot(true);
    moved_.setInterval(kSettled);
    connect(&moved_, &QTimer::timeout, this, [this] {
        if (onMoved_) onMoved_();
    });
}

// ------------------------------------------------------------- stacking --

// The window in front. A window that covers the game stays above the game's
// windows while it is up; a window the game brings to the front meanwhile
// (the main menu, on a click on the pause screen's logo) goes above it, and
// back among the others when the cover goes. Windows kept on top for good
// stay above all of these.
void Arrangement::present(const forms::Form& form) {
    FormWindow& window = *windows_.at(&form);
    QWindow* hadKeys = QGuiApplication::focusWindow();
    // Its size first: where it goes depends on it.
    window.fit();
    adopt(form, window, hadKeys);
    // Kept on top before it was first shown.
    if (topmost_.count(&form)) window.setOnTop(true);
    if (window.covers()) {
        cover_ = &form;
        const QRect screen = gameScreen(window);
        window.setFixedSize(screen.size());
        window.place(screen.topLeft());
        window.setOnTop(true);
    } else if (cover_ && !topmost_.count(&form)) {
        lifted_.insert(&form);
        window.setOnTop(true);
    }
    window.present();
    shown_.erase(std::remove(shown_.begin(), shown_.end(), &form), shown_.end());
    shown_.push_back(&form);
    entrust();
    // Among the windows on top the last one shown is in front; the windows
    // kept on top for good go back in front of it, but for the cover, which
    // hides every window of the game but the menu it brings back.
    if (cover_ && cover_ != &form && !topmost_.count(&form))
        for (const forms::Form* top : topmost_)
            if (auto it = windows_.find(top); it != windows_.end() && top->visible())
                it->second->raise();
    keepKeys(form, hadKeys);
    // A box that waits stays in front of whatever the game shows meanwhile.
    if (QWidget* box = QApplication::activeModalWidget()) {
        if (topmost_.count(&form)) admitToBox();
        box->raise();
    }
}

// A window kept on top that had the keys (the message window, read and not
// yet answered) keeps them when the game opens another window under it, and
// moves out of that window's way: the winner window's table is readable, and
// the Return meant for the message never reaches the window behind it. Once
// the game has filled the new window in (its size follows its texts).
void Arrangement::keepKeys(const forms::Form& form, const QWindow* hadKeys) {
    if (!hadKeys || topmost_.count(&form)) return;
    for (const forms::Form* top : topmost_) {
        auto built = windows_.find(top);
        if (built == windows_.end() || built->second->windowHandle() != hadKeys || !top->visible())
            continue;
        QTimer::singleShot(0, this, [this, top, &form] {
            if (!top->visible() || !form.visible()) return;
            FormWindow& opened = *windows_.at(&form);
            FormWindow& message = *windows_.at(top);
            opened.fit();
            stepAside(message, opened.frameGeometry());
            message.raise();
            message.activateWindow();
        });
    }
}

void Arrangement::withdraw(const forms::Form& form) {
    FormWindow& window = *windows_.at(&form);
    const bool hadKeys =
        window.windowHandle() && window.windowHandle() == QGuiApplication::focusWindow();
    window.hide();
    shown_.erase(std::remove(shown_.begin(), shown_.end(), &form), shown_.end());
    if (hadKeys) handKeysBack(form);
    entrust();
    if (&form == cover_) {
        cover_ = nullptr;
        for (const forms::Form* lifted : lifted_)
            windows_.at(lifted)->setOnTop(false);
        lifted_.clear();
    } else if (lifted_.erase(&form)) {
        window.setOnTop(false);
    }
}

// A player's window that goes with the keys hands them to his window shown
// last of those still up, else to his panel: Escape after Escape steps back
// through his windows to the panel.
void Arrangement::handKeysBack(const forms::Form& form) {
    const int owner = game::Game::ownerOf(form.name());
    if (owner == 0 || game::Game::isPanel(form.name())) return;
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (game::Game::ownerOf((*it)->name()) != owner || !(*it)->visible()) continue;
        if (game::Game::isPanel((*it)->name())) continue;
        windows_.at(*it)->activateWindow();
        return;
    }
    if (FormWindow* panel = panelWindowOf(form); panel && panel->isVisible())
        panel->activateWindow();
}

void Arrangement::keepOnTop(const forms::Form& form) {
    topmost_.insert(&form);
    lifted_.erase(&form);
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;  // from its first showing on
    it->second->setOnTop(true);
    it->second->raise();
    if (QWidget* box = QApplication::activeModalWidget()) {
        admitToBox();
        box->raise();
    }
}

// The message window, shown before a box, stays usable beside it.
void Arrangement::blocked(const forms::Form& form) {
    if (topmost_.count(&form)) admitToBox();
}

// The window that stands for the game among the desktop's windows (its one
// entry in the taskbar): the panel on the screen, else the main menu, else
// the winner window or the splash. Null while none of them is up, and for
// that window itself.
QWindow* Arrangement::gameWindow(const forms::Form& other) const {
    for (const char* name : kGameWindows) {
        const forms::Form* form = game_.existing(name);
        if (!form || !form->visible()) continue;
        auto it = windows_.find(form);
        if (it == windows_.end()) continue;
        return form == &other ? nullptr : it->second->windowHandle();
    }
    return nullptr;
}

// Every other window on the screen belongs to the game's window, so the
// desktop lists the game once. A player's own windows belong to his panel
// already, and the windows kept on top to a box while one waits.
void Arrangement::entrust() {
    const bool boxWaits = QApplication::activeModalWidget() != nullptr;
    for (const auto& [form, window] : windows_) {
        if (!form->visible() || window->parentWidget()) continue;
        if (boxWaits && topmost_.count(form)) continue;
        QWindow* handle = window->windowHandle();
        if (!handle) continue;
        QWindow* owner = gameWindow(*form);
        if (handle->transientParent() != owner) handle->setTransientParent(owner);
    }
}

// ---------------------------------------------------------------- places --

// The panel a player's own window belongs to: the one on the screen (his
// game panel, or the tutorial's), else the one that exists.
FormWindow* Arrangement::panelWindowOf(const forms::Form& form) const {
    const int owner = game::Game::ownerOf(form.name());
    if (owner == 0 || game::Game::isPanel(form.name())) return nullptr;
    FormWindow* found = nullptr;
    for (const std::string& name : game::Game::formNames()) {
        if (!game::Game::isPanel(name) || game::Game::ownerOf(name) != owner) continue;
        const forms::Form* panel = game_.existing(name);
        auto it = panel ? windows_.find(panel) : windows_.end();
        if (it == windows_.end()) continue;
        if (panel->visible()) return it->second.get();
        if (!found) found = it->second.get();
    }
    return found;
}

// A player's window stays above his panel and has no place of its own among
// the desktop's windows; it first opens beside the panel. So does a window
// both players share (the lists, the battle) opened while a panel is up, but
// for those that stand for the game and the message window, even when it
// was placed before where no panel stood; the lists and the credits open
// beside the main menu instead while it is up with the keys or no panel is.
// Panels and the main menu first open where their windows have room beside
// them; a question opens near the window that asked it.
void Arrangement::adopt(const forms::Form& form, FormWindow& window, const QWindow* hadKeys) {
    watchMoves(window);
    if (placeRemembered(form, window)) return;
    if (game::Game::isPanel(form.name()) || form.name() == kMenu) {
        if (!window.placed()) window.place(panelPlace(form, window));
        return;
    }
    if (isOneOf(kQuestions, form.name())) {
        placeNearAsker(window, hadKeys);
        return;
    }
    FormWindow* panel = panelWindowOf(form);
    if (panel && !window.isVisible()) belongTo(window, *panel);
    const bool shared = !panel && game::Game::ownerOf(form.name()) == 0 && !window.covers() &&
                        !standsForTheGame(form.name()) && !topmost_.count(&form);
    if (shared) panel = visiblePanel();
    FormWindow* menu = shared && isOneOf(kBesideTheMenu, form.name()) ? visibleMenu() : nullptr;
    if (menu && (!panel || menu->windowHandle() == hadKeys)) {
        if (!window.placed()) window.place(placeBesidePanel(*menu, form, window));
        return;
    }
    if (!panel) return;
    // A shared window placed where no panel stood (an encyclopedia opened
    // from the main menu) is placed anew the first time a panel opens it.
    const bool firstBesideAPanel = shared && besidePanel_.insert(&form).second;
    if (!window.placed() || firstBesideAPanel) window.place(placeBesidePanel(*panel, form, window));
}

void Arrangement::prepare(const forms::Form& form, FormWindow& window) {
    // A panel made ready: where it will first stand, the spots beside it
    // for its player's windows are found now, which the click that shows it
    // asks for as it places the message window beside it (spotsBeside keeps
    // them).
    if (game::Game::isPanel(form.name())) {
        if (!window.placed()) {
            // Its frame as the window system frames the windows on the
            // screen: it has none of its own before it shows.
            QSize frame;
            for (const auto& [other, built] : windows_)
                if (built->isVisible()) frame = built->frameGeometry().size() - built->size();
            const QRect at(panelPlace(form, window), window.size() + frame);
            (void)planBeside(at, frame, areaOf(window), game::Game::ownerOf(form.name()));
        }
        return;
    }
    FormWindow* panel = panelWindowOf(form);
    if (!panel || window.placed()) return;
    belongTo(window, *panel);
    (void)foresee(form, window);
}

bool Arrangement::foresee(const forms::Form& form, const FormWindow& window) {
    const FormWindow* panel = panelWindowOf(form);
    if (!panel || !panel->isVisible() || window.placed() || window.isVisible()) return false;
    Surroundings now = surroundings(*panel, window);
    auto it = foreseen_.find(&form);
    if (it != foreseen_.end() && it->second.from == now) return false;
    foreseen_[&form] = {std::move(now), besidePanel(*panel, form, window)};
    return true;
}

// Where the window opens beside the panel: where it was foreseen to, if
// nothing it depends on has changed since, else where it is found now; when
// the window is too large to be beside the panel at all, where it hides the
// least of the panel.
QPoint Arrangement::placeBesidePanel(const FormWindow& panel, const forms::Form& form,
                                     const FormWindow& window) {
    std::optional<Foreseen> foreseen;
    if (auto it = foreseen_.find(&form); it != foreseen_.end()) {
        foreseen = std::move(it->second);
        foreseen_.erase(it);
    }
    const std::optional<QPoint> spot = foreseen && foreseen->from == surroundings(panel, window)
                                           ? foreseen->at
                                           : besidePanel(panel, form, window);
    if (spot) return *spot;
    const QSize frame = panel.frameGeometry().size() - panel.size();
    return overPanel(panel, window.size() + frame, areaOf(panel));
}

Arrangement::Surroundings Arrangement::surroundings(const FormWindow& panel,
                                                    const FormWindow& window) const {
    Surroundings s{panel.frameGeometry(), panel.size(), areaOf(panel), window.size(), {}};
    s.others.reserve(windows_.size());
    for (const auto& [other, built] : windows_)
        s.others.push_back({other, built.get(), built->isVisible(), built->placed(),
                            other->loaded() || built.get() == &window, built->frameGeometry(),
                            built->size()});
    return s;
}

// A window not yet placed where it stood before the game was continued,
// wholly on the screen. A question opens near whoever asks it, each time.
bool Arrangement::placeRemembered(const forms::Form& form, FormWindow& window) {
    if (window.placed() || window.covers() || isOneOf(kQuestions, form.name())) return false;
    const auto it = remembered_.find(form.name());
    if (it == remembered_.end()) return false;
    if (FormWindow* panel = panelWindowOf(form)) belongTo(window, *panel);
    const QSize frame = window.frameGeometry().size() - window.size();
    window.place(pulledOnto(it->second, window.size() + frame, areaOf(window)));
    if (game::Game::ownerOf(form.name()) == 0) besidePanel_.insert(&form);
    remembered_.erase(it);
    return true;
}

WindowPlaces Arrangement::places() const {
    WindowPlaces places;
    for (const auto& [form, window] : windows_)
        if (window->placed() && !window->covers())
            places[form->name()] = window->frameGeometry().topLeft();
    // A window not shown since the game was continued stands where it stood.
    for (const auto& [name, at] : remembered_)
        places.emplace(name, at);
    return places;
}

void Arrangement::rememberPlace(const forms::Form& form, const FormWindow& window) {
    if (window.placed() && !window.covers())
        remembered_[form.name()] = window.frameGeometry().topLeft();
}

void Arrangement::watchMoves(FormWindow& window) {
    if (!watched_.insert(&window).second) return;
    window.installEventFilter(this);
    const QObject* watched = &window;
    connect(&window, &QObject::destroyed, this, [this, watched] { watched_.erase(watched); });
}

// Near the window that asked, as a box goes: the one that had the keys (not
// the pause screen), else the panel or the main menu on the screen.
void Arrangement::placeNearAsker(FormWindow& window, const QWindow* hadKeys) const {
    const FormWindow* asker = nullptr;
    for (const auto& [form, built] : windows_)
        if (built.get() != &window && !built->covers() && built->isVisible() && hadKeys &&
            built->windowHandle() == hadKeys)
            asker = built.get();
    if (!asker) asker = visiblePanel();
    if (!asker) asker = visibleMenu();
    if (!asker) return;
    const QSize frame = asker->frameGeometry().size() - asker->size();
    window.place(nearWindow(asker->frameGeometry(), window.size() + frame, areaOf(*asker)));
}

FormWindow* Arrangement::visibleMenu() const {
    const forms::Form* menu = game_.existing(kMenu);
    auto it = menu && menu->visible() ? windows_.find(menu) : windows_.end();
    return it == windows_.end() ? nullptr : it->second.get();
}

FormWindow* Arrangement::visiblePanel() const {
    for (const std::string& name : game::Game::formNames()) {
        const forms::Form* panel = game::Game::isPanel(name) ? game_.existing(name) : nullptr;
        if (panel && panel->visible() && windows_.count(panel)) return windows_.at(panel).get();
    }
    return nullptr;
}

// The places a window of `size` may take beside the panel at `p`: on a
// grid of cascade steps from the panel's edges, right of the panel first,
// then below, left and above it, each nearest the corner where the panel's
// side begins; never over the panel, always on the screen.
// The spots beside a panel are the same as long as the panel, the window's
// size and the screen are: a player's windows, planned each time one opens,
// ask for the same few again and again. The last few answers are kept.
const Arrangement::Spots& Arrangement::spotsBeside(const QRect& p, QSize size, const QRect& area) {
    struct Asked {
        QRect panel;
        QSize size;
        QRect area;
        Spots spots;
    };
    static std::vector<Asked> kept;
    constexpr std::size_t kKept = 24;
    for (const Asked& asked : kept)
        if (asked.panel == p && asked.size == size && asked.area == area) return asked.spots;
    if (kept.size() == kKept) kept.erase(kept.begin());
    kept.push_back({p, size, area, findSpotsBeside(p, size, area)});
    return kept.back().spots;
}

Arrangement::Spots Arrangement::findSpotsBeside(const QRect& p, QSize size, const QRect& area) {
    // Only the columns and rows where the window fits on the screen, each
    // once: the grid's other points could never be a spot.
    std::vector<int> xs;
    std::vector<int> ys;
    for (int step = 0; step * kCascade < std::max(area.width(), area.height()); ++step) {
        const int d = step * kCascade;
        xs.insert(xs.end(),
                  {p.right() + 1 + kGap + d, p.left() + d, p.left() - kGap - size.width() - d});
        ys.insert(ys.end(), {p.top() + d, p.bottom() + 1 + kGap + d, p.top() - d,
                             p.top() - kGap - size.height() - d});
    }
    auto keepWithin = [](std::vector<int>& at, int low, int high) {
        std::erase_if(at, [&](int a) { return a < low || a > high; });
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
    };
    keepWithin(xs, area.left(), area.right() + 1 - size.width());
    keepWithin(ys, area.top(), area.bottom() + 1 - size.height());
    // Kept with the spots: no room for the columns and rows left out.
    xs.shrink_to_fit();
    ys.shrink_to_fit();
    auto side = [&](QPoint s) {
        if (s.x() > p.right()) return 0;
        if (s.y() > p.bottom()) return 1;
        return s.x() + size.width() <= p.left() ? 2 : 3;
    };
    // Within a side, nearest to where the panel's edge begins.
    const QPoint starts[] = {{p.right() + 1 + kGap, p.top()},
                             {p.left(), p.bottom() + 1 + kGap},
                             {p.left() - kGap - size.width(), p.top()},
                             {p.left(), p.top() - kGap - size.height()}};
    // Sorted by side, distance, y and x: made in the order of y and x, then
    // counted into their side and distance, which keeps that order within
    // each. Every column and row kept lies on the screen; a spot over the
    // panel is left out.
    struct Found {
        int side;
        int distance;
        std::uint32_t cell;
    };
    std::vector<Found> found;
    found.reserve(xs.size() * ys.size());
    int farthest = 0;
    std::uint32_t cell = 0;
    for (int y : ys)
        for (int x : xs) {
            const QPoint at(x, y);
            if (!overlaps(p, at, size)) {
                const int s = side(at);
                const int distance = (at - starts[s]).manhattanLength();
                farthest = std::max(farthest, distance);
                found.push_back({s, distance, cell});
            }
            ++cell;
        }
    const std::size_t perSide = std::size_t(farthest) + 1;
    std::vector<std::size_t> first(4 * perSide + 1, 0);
    for (const Found& f : found)
        ++first[std::size_t(f.side) * perSide + std::size_t(f.distance) + 1];
    std::partial_sum(first.begin(), first.end(), first.begin());
    Spots spots{std::move(xs), std::move(ys), std::vector<std::uint32_t>(found.size())};
    for (const Found& f : found)
        spots.cells[first[std::size_t(f.side) * perSide + std::size_t(f.distance)]++] = f.cell;
    return spots;
}

// Where each of the player's windows stands beside his panel at `p`, the
// smallest first: a window placed already where it is, each other window on
// the first spot beside the panel that no smaller window takes. A window
// the room beside the panel has no spot left for is not in the plan. A
// window the game has not opened yet counts at the size it usually has;
// `opening`, whose place is sought, counts as opened.
std::vector<std::pair<std::string, QRect>> Arrangement::planBeside(
    const QRect& p, QSize frame, const QRect& area, int owner, const forms::Form* opening) const {
    std::vector<std::pair<std::string, QRect>> plan;
    if (owner == 0) return plan;  // beside the main menu
    for (const OwnWindow& own : kOwnWindows) {
        const std::string name = game::playerForm(owner, own.name);
        const forms::Form* form = game_.existing(name);
        if (!form && opening && opening->name() == name) form = opening;
        auto it = form ? windows_.find(form) : windows_.end();
        const bool built = it != windows_.end();
        if (built && it->second->placed()) {
            plan.emplace_back(name, it->second->frameGeometry());
            continue;
        }
        const QSize size = (built ? it->second->size() : QSize(own.width, own.height)) + frame;
        const Spots& spots = spotsBeside(p, size, area);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const QPoint spot = spots[i];
            if (std::none_of(plan.begin(), plan.end(), [&](const auto& planned) {
                    return overlaps(planned.second, spot, size);
                })) {
                plan.emplace_back(name, QRect(spot, size));
                break;
            }
        }
    }
    return plan;
}

// Beside the panel where no other window of the game stands: a player's own
// window on its spot in the plan, another on a spot the plan leaves free;
// else where no window stands now; when the screen has no such room, on a
// free step of a cascade there. None when the screen has no spot beside the
// panel at all.
std::optional<QPoint> Arrangement::besidePanel(const FormWindow& panel, const forms::Form& form,
                                               const FormWindow& window) const {
    const QRect area = areaOf(panel);
    const QRect p = panel.frameGeometry();
    const QSize frame = panel.frameGeometry().size() - panel.size();
    const QSize size = window.size() + frame;
    std::vector<QRect> open;
    std::vector<QRect> planned;
    std::optional<QPoint> own;
    std::vector<QPoint> taken;
    for (const auto& [other, built] : windows_) {
        if (built.get() == &window || built.get() == &panel || game::Game::isPanel(other->name()))
            continue;
        if (built->isVisible()) open.push_back(built->frameGeometry());
        if (built->placed()) taken.push_back(built->pos());
    }
    for (const auto& [name, r] : planBeside(p, frame, area, ownerOf(panel), &form)) {
        if (name == form.name())
            own = r.topLeft();
        else
            planned.push_back(r);
    }
    auto freeOf = [&](const std::vector<QRect>& rects, QPoint spot) {
        return std::none_of(rects.begin(), rects.end(),
                            [&](const QRect& r) { return overlaps(r, spot, size); });
    };
    if (own && freeOf(open, *own)) return *own;
    const Spots& spots = spotsBeside(p, size, area);
    auto first = [&spots](auto&& wanted) -> std::optional<QPoint> {
        for (std::size_t i = 0; i < spots.size(); ++i)
            if (wanted(spots[i])) return spots[i];
        return std::nullopt;
    };
    if (auto spot = first([&](QPoint s) { return freeOf(open, s) && freeOf(planned, s); }))
        return *spot;
    if (auto spot = first([&](QPoint s) { return freeOf(open, s); })) return *spot;
    if (auto spot = first([&](QPoint s) {
            return std::none_of(taken.begin(), taken.end(),
                                [&](QPoint at) { return (at - s).manhattanLength() < kCascade; });
        }))
        return *spot;
    if (spots.size() > 0) return spots[0];
    return std::nullopt;
}

// Where a window too large to stand beside the panel hides the least of it:
// pushed against the screen's edges right of the panel, below it, left of
// it, above it or diagonally below it, whichever covers the fewest of the panel's buttons (the
// title bar with the window system's buttons counts as one), then the least
// of the panel.
QPoint Arrangement::overPanel(const FormWindow& panel, QSize size, const QRect& area) {
    const QRect p = panel.frameGeometry();
    auto within = [&](int x, int y) { return pulledOnto({x, y}, size, area); };
    const int right = p.right() + 1 + kGap;
    const int below = p.bottom() + 1 + kGap;
    const int left = p.left() - kGap - size.width();
    const int above = p.top() - kGap - size.height();
    const QPoint spots[] = {
        within(right, p.top()),  within(p.left(), below), within(left, p.top()),
        within(p.left(), above), within(right, below),    within(left, below),
    };
    // The panel's buttons, and the window system's in its title bar.
    std::vector<QRect> buttons;
    if (const int bar = panel.geometry().top() - p.top(); bar > 0)
        buttons.emplace_back(p.topLeft(), QSize(p.width(), bar));
    const QPoint inside = panel.geometry().topLeft();  // on the screen
    for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>())
        if (button->isVisible())
            buttons.emplace_back(inside + button->mapTo(&panel, QPoint()), button->size());
    auto hidden = [&](QPoint spot) {
        const QRect r(spot, size);
        const auto covered = std::count_if(buttons.begin(), buttons.end(),
                                           [&](const QRect& b) { return b.intersects(r); });
        const QRect over = r.intersected(p);
        return std::pair(covered, over.width() * over.height());
    };
    return *std::min_element(std::begin(spots), std::end(spots),
                             [&](QPoint a, QPoint b) { return hidden(a) < hidden(b); });
}

// The player whose panel `panel` is.
int Arrangement::ownerOf(const FormWindow& panel) const {
    for (const auto& [form, window] : windows_)
        if (window.get() == &panel) return game::Game::ownerOf(form->name());
    return 0;
}

// Where a panel or the main menu first opens: a panel where the other panel
// did; else so that it and a window beside it are centred on the screen, or,
// on a screen too narrow for both, in the top left corner, with the room
// right of it and below it for its windows.
QPoint Arrangement::panelPlace(const forms::Form& form, const FormWindow& window) const {
    for (const std::string& name : game::Game::formNames()) {
        if (!game::Game::isPanel(form.name()) || !game::Game::isPanel(name) || name == form.name())
            continue;
        const forms::Form* other = game_.existing(name);
        auto it = other ? windows_.find(other) : windows_.end();
        if (it != windows_.end() && it->second->placed()) return it->second->pos();
    }
    const QRect area = areaOf(window);
    const int pair = window.width() + kGap + kSatelliteRoom;
    if (area.width() >= pair + 2 * kGap)
        return {area.left() + (area.width() - pair) / 2,
                area.top() + std::max(kGap, (area.height() - window.height()) / 2)};
    return {area.left() + kGap, area.top() + kGap};
}

// The whole of the screen the game is on: the panel's, else the window's.
QRect Arrangement::gameScreen(const FormWindow& cover) const {
    const FormWindow* panel = visiblePanel();
    QScreen* screen = panel && panel->screen() ? panel->screen() : cover.screen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// ------------------------------------------------------------------ boxes --

// A box that waits blocks every window of the game, but the windows kept on
// top are its own while it waits: they stay usable, and are moved out of its
// way if they would cover it. When no box waits they belong to nobody.
void Arrangement::admitToBox() {
    QWidget* box = QApplication::activeModalWidget();
    if (box) watchBox(*box);
    for (const forms::Form* form : topmost_) {
        auto it = windows_.find(form);
        if (it == windows_.end()) continue;
        FormWindow& window = *it->second;
        QWindow* handle = window.windowHandle();
        if (!handle) continue;
        QWindow* owner = box && form->visible() ? box->windowHandle() : gameWindow(*form);
        if (handle->transientParent() != owner) handle->setTransientParent(owner);
        if (box && form->visible()) stepAside(window, box->frameGeometry());
    }
}

// A window moved out of the way of `other`: above or below it, else beside
// it, where the screen has room; it stays where it is when nothing fits.
void Arrangement::stepAside(FormWindow& window, const QRect& other) {
    const QRect w = window.frameGeometry();
    if (!other.intersects(w)) return;
    const QRect area = areaOf(window);
    const QPoint spots[] = {
        {other.center().x() - w.width() / 2, other.top() - kGap - w.height()},
        {other.center().x() - w.width() / 2, other.bottom() + 1 + kGap},
        {other.right() + 1 + kGap, other.top()},
        {other.left() - kGap - w.width(), other.top()},
    };
    for (QPoint spot : spots)
        if (area.contains(QRect(spot, w.size()))) {
            window.move(spot);
            return;
        }
}

void Arrangement::watchBox(QWidget& box) {
    if (!boxes_.insert(&box).second) return;
    box.installEventFilter(this);
    connect(&box, &QObject::destroyed, this, [this, &box] {
        boxes_.erase(&box);
        QTimer::singleShot(0, this, [this] { admitToBox(); });
    });
}

// A window moved: told once the moves are over. A box done: the windows it
// held go back to nobody.
bool Arrangement::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move && watched_.count(watched)) {
        moved_.start();
        return false;
    }
    if (boxes_.count(watched) && event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, [this] { admitToBox(); });
    return false;
}

}  // namespace front

// SPDX-FileCopyrightText: 2026 The Zarvokan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/QtPlatform.h"

#include <unistd.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <iostream>
#include <vector>

#include "qt/Arrangement.h"
#include "qt/Binder.h"
#include "qt/FormWindow.h"
#include "qt/Look.h"

namespace front {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The OK button of a box is the game's OK button: its size, no icon.
void likeTheGamesButton(QPushButton* button) {
    if (!button) return;
    button->setIcon(QIcon());
    button->setProperty("look", QStringLiteral("button"));
    applyLook(*button);
}

// A box in the look of the game's windows: the thin rectangle around it,
// the text and the buttons centred, the buttons the game's.
// A box has a close button and nothing else in its title bar, and waits
// above every window.
constexpr Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

// The boxes raised and not yet answered, in the order they were raised. A
// box raised while another waits (the turn handed over while the battle's
// result is read) comes up once that one is answered: the person sees one
// box at a time, the first raised first.
std::vector<QPointer<QDialog>>& boxesRaised() {
    static std::vector<QPointer<QDialog>> raised;
    return raised;
}

// The first box raised up on the screen, once the one there is answered.
void showNextBox() {
    std::erase_if(boxesRaised(), [](const QPointer<QDialog>& box) { return !box; });
    if (boxesRaised().empty() || boxesRaised().front()->isVisible()) return;
    QDialog& next = *boxesRaised().front();
    next.setWindowModality(Qt::ApplicationModal);
    next.show();
}

// Shows `box` in its turn and waits until it is answered; the event loop,
// the game's timers with it, goes on meanwhile. Its result, as exec's.
int inTurn(QDialog& box) {
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, [&] {
        std::erase_if(boxesRaised(), [&](const QPointer<QDialog>& b) { return b == &box; });
        loop.quit();
        showNextBox();
    });
    boxesRaised().emplace_back(&box);
    showNextBox();
    loop.exec(QEventLoop::DialogExec);
    return box.result();
}

// The window that raises a box: the one with the keys; while none has them
// (a box raised right after another one closed), the one that raised the
// box before. A box itself never raises one: a box raised while another
// waits has the window that raised that one.
QWindow* raiser() {
    static QPointer<QWindow> last;
    QWindow* keys = QGuiApplication::focusWindow();
    const bool aBox = std::any_of(boxesRaised().begin(), boxesRaised().end(), [&](const auto& box) {
        return box && box->windowHandle() == keys;
    });
    if (keys && keys->isVisible() && !aBox) last = keys;
    return last;
}

template <class Box>
class Framed : public Box {
  public:
    using Box::Box;

  private:
    QPointer<QWindow> raisedBy_ = raiser();

  protected:
    void showEvent(QShowEvent* event) override {
        for (auto* text : this->template findChildren<QLabel*>(QStringLiteral("qt_msgbox_label")))
            text->setAlignment(Qt::AlignCenter);
        for (auto* buttons : this->template findChildren<QDialogButtonBox*>()) {
            buttons->setCenterButtons(true);
            for (QAbstractButton* button : buttons->buttons())
                likeTheGamesButton(qobject_cast<QPushButton*>(button));
        }
        // The box takes its size as it shows; then it goes to the middle of
        // the window that raised it (the one with the keys when it comes
        // up), else of the screen, and stays on the screen.
        Box::showEvent(event);
        centre();
    }
    // A box whose size its text settles once it is up (an input box) is
    // centred again.
    void resizeEvent(QResizeEvent* event) override {
        Box::resizeEvent(event);
        if (this->isVisible()) centre();
    }
    void centre() {
        const QRect area = this->screen()->availableGeometry();
        const QRect over = raisedBy_ && raisedBy_->isVisible() ? raisedBy_->frameGeometry() : area;
        this->move(centredOn(over, this->frameSize(), area));
    }
    void paintEvent(QPaintEvent* event) override {
        Box::paintEvent(event);
        QPainter painter(this);
        paintWindowFrame(*this, painter, Qt::white);
    }
};

}  // namespace

QtPlatform::QtPlatform(std::string commandLine)
    : commandLine_(std::move(commandLine)),
      programDir_(programFolder()),
      dataDir_(dataFolder(programDir_)) {}

void QtPlatform::beep() {
    QApplication::beep();
}

// The box's own event loop keeps the game's timers going while it waits.
// Boxes wait for the players, so they come above every window, the pause
// screen and the message window included; the binder keeps them there and
// the message window usable beside them.
namespace {

// A box over every window, wide enough for its whole title.
void aboveAll(QMessageBox& box) {
    box.setWindowFlags(kBoxFlags);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(widthForTitle(box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void QtPlatform::showMessageBox(const std::string& text, const std::string& title) {
    tell(text, title);
}

void QtPlatform::tell(const std::string& text, const std::string& title) {
    Framed<QMessageBox> box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Ok);
    aboveAll(box);
    inTurn(box);
}

bool QtPlatform::ask(const std::string& text, const std::string& title, const std::string& yes,
                     const std::string& no) {
    Framed<QMessageBox> box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::NoButton);
    QPushButton* accept = box.addButton(qs(yes), QMessageBox::AcceptRole);
    QPushButton* refuse = box.addButton(qs(no), QMessageBox::RejectRole);
    box.setDefaultButton(accept);
    box.setEscapeButton(refuse);
    aboveAll(box);
    inTurn(box);
    return box.clickedButton() == accept;
}

std::optional<std::string> QtPlatform::showInputBox(const std::string& prompt,
                                                    const std::string& title,
                                                    const std::string& defaultText) {
    return askText(prompt, title, defaultText);
}

std::optional<std::string> QtPlatform::askText(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    Framed<QInputDialog> box(nullptr, kBoxFlags);
    box.setWindowTitle(qs(title));
    box.setLabelText(qs(prompt));
    box.setTextValue(qs(defaultText));
    box.setMinimumWidth(widthForTitle(box.windowTitle()));
    // Room for the offered text and some more.
    const int text =
        box.fontMetrics().horizontalAdvance(box.textValue() + QStringLiteral("MMMMMM"));
    box.resize(std::max(box.sizeHint().width(), text), box.sizeHint().height());
    if (inTurn(box) != QDialog::Accepted) return std::nullopt;
    return box.textValue().toStdString();
}

std::optional<QtPlatform::Picked> QtPlatform::pick(const std::string& title,
                                                   const std::vector<std::string>& items,
                                                   const std::vector<std::string>& buttons) {
    Framed<QDialog> box(nullptr, kBoxFlags);
    box.setWindowTitle(qs(title));
    auto* layout = new QVBoxLayout(&box);
    auto* list = new QListWidget(&box);
    for (const std::string& item : items)
        list->addItem(qs(item));
    list->setCurrentRow(0);
    // Every line whole, as far as the screen allows.
    const int lines = list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                      list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 : lines;
    list->setMinimumWidth(std::max(widthForTitle(box.windowTitle()), std::min(lines, room)));
    layout->addWidget(list);
    auto* row = new QDialogButtonBox(&box);
    std::optional<Picked> picked;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button =
            row->addButton(qs(buttons[i]), i + 1 < buttons.size() ? QDialogButtonBox::ActionRole
                                                                  : QDialogButtonBox::RejectRole);
        if (i + 1 == buttons.size()) break;
        QObject::connect(button, &QPushButton::clicked, &box, [&, i] {
            if (list->currentRow() < 0) return;
            picked = Picked{i, static_cast<std::size_t>(list->currentRow())};
            box.accept();
        });
    }
    QObject::connect(row, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(row);
    box.exec();
    return picked;
}

void QtPlatform::setKeptGames(std::function<void()> keep, std::function<void()> open) {
    keep_ = std::move(keep);
    open_ = std::move(open);
}

void QtPlatform::keepGame() {
    if (keep_) QTimer::singleShot(0, qApp, keep_);
}

void QtPlatform::openKeptGame() {
    if (open_) QTimer::singleShot(0, qApp, open_);
}

namespace {

// What a program start of the game comes to on this desktop: the program
// itself where it is there, else the person's own web browser for the
// browser the game names by its Windows path, with the address (a page of
// the program's folder for a relative one); nothing where neither is.
struct Start {
    QString program;  // empty: the browser
    QUrl address;
    bool possible = false;
};

Start startOf(const std::string& program, const std::string& commandLine,
              const std::filesystem::path& programDir) {
    Start start;
    const QString path = qs(program);
    if (QFileInfo(path).isFile()) {
        start.program = path;
        start.possible = true;
        return start;
    }
    const QString name = path.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1);
    if (name.compare(QLatin1String("iexplore.exe"), Qt::CaseInsensitive) != 0) return start;
    QUrl address(qs(commandLine), QUrl::StrictMode);
    if (!address.isValid()) return start;
    if (address.isRelative()) {
        const QFileInfo page(QDir(qs(programDir.string())).filePath(qs(commandLine)));
        if (!page.isFile()) return start;
        address = QUrl::fromLocalFile(page.absoluteFilePath());
    }
    start.address = address;
    start.possible = true;
    return start;
}

}  // namespace

// A program that is there is started. A web browser the game names by its
// Windows path, which is not there on this desktop, is the person's own
// browser here: it opens the address, a page of the program's folder when
// the address is a relative one.
bool QtPlatform::launch(const std::string& program, const std::string& commandLine) {
    const Start start = startOf(program, commandLine, programDir());
    if (!start.possible) return false;
    if (!start.program.isEmpty())
        return QProcess::startDetached(start.program, QProcess::splitCommand(qs(commandLine)));
    return QDesktopServices::openUrl(start.address);
}

bool QtPlatform::canLaunch(const std::string& program, const std::string& commandLine) const {
    return startOf(program, commandLine, programDir()).possible;
}

void QtPlatform::exitProgram() {
    FormWindow::closeAll();
    QCoreApplication::exit(0);
}

void QtPlatform::makeTopmost(forms::Form& form) {
    if (Binder* binder = Binder::of(form)) binder->keepOnTop(form);
}

// The players saw "Chyba"; whoever looks into the terminal sees why.
void QtPlatform::reportError(const std::string& form, const std::string& what, bool programFault) {
    std::cerr << "zarvokan: " << (programFault ? "program fault" : "error") << " in " << form
              << ": " << what << std::endl;
}

bool writableFolder(const std::filesystem::path& folder) {
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::filesystem::path dataFolder(
    const std::filesystem::path& programFolder,
    const std::function<bool(const std::filesystem::path&)>& writable) {
    std::filesystem::path own = programFolder / "Data";
    std::error_code error;
    // An installed game's share folder is the package's, even for root who
    // may write there: its generals are the user's. Elsewhere Data/ there
    // and writable, or the folder to make it in writable.
    const bool installed =
        programFolder.filename() == "zarvokan" && programFolder.parent_path().filename() == "share";
    const std::filesystem::path& where =
        std::filesystem::is_directory(own, error) ? own : programFolder;
    if (!installed && writable(where)) return own;
    return userFolder() / "Data";
}

std::filesystem::path userFolder() {
    // ~/.local/share/zarvokan (or $XDG_DATA_HOME/zarvokan), whatever the
    // program is called.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(data.toStdString()) / "zarvokan";
}

std::filesystem::path programFolder() {
    std::filesystem::path own = QCoreApplication::applicationDirPath().toStdString();
    std::error_code error;
    if (std::filesystem::is_directory(own / "Pictures", error)) return own;
    std::filesystem::path installed = own.parent_path() / "share" / "zarvokan";
    if (std::filesystem::is_directory(installed / "Pictures", error)) return installed;
    return own;
}

}  // namespace front

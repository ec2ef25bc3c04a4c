/*
 * Connects a built form to its handlers and decides which input reaches them. The constructor
 * builds the controls, lays the board over the cell buttons, starts the clock and filters the
 * application's events; open() then runs the load and initialise steps. Name lookups go through
 * named(), which remembers what it finds and stops the program on an unknown name. Clicks and list
 * changes are dropped while a box is open, but clock ticks are passed on unchecked.
 */
#include "window/form_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include "controls/cell_button.h"
#include "controls/drop_down_list.h"
#include "controls/one_line_box.h"
#include "open_box.h"
#include "speech/announcer.h"
#include "string_conversion.h"
#include "window/credits.h"
#include "window/form_builder.h"

namespace zarvo {

FormWindow::FormWindow(const FormDescription& form, UiServices& services)
    : services_(services)
{
    // With customised hints only the listed buttons are asked for, so there is no maximise button
    // on this fixed-size window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(toQt(windowCaption()));
    // The cells must be filled in first, because the board copies the array of pointers when it is
    // made.
    cells_ = buildForm(*this, form);
    board_.emplace(cells_);
    announcer_ = new Announcer(centralWidget());
    services_.speakIn(*announcer_);

    if (form.defaultButton) {
        defaultButton_ = control<QPushButton>(form.defaultButton);
        defaultButton_->setDefault(true);
    }
    // Installed on the application, the filter also sees events of other windows, so eventFilter
    // has to check which window a widget belongs to.
    qApp->installEventFilter(this);

    timer_ = new QTimer(this);
    // The object name lets control() find the timer as it finds the controls.
    timer_->setObjectName(QString::fromUtf8(form.timer));
    timer_->setInterval(form.timerInterval);
    timer_->start();
}

// Both steps are virtual, so they cannot run from the constructor, where an edition's overrides
// are not yet in effect.
void FormWindow::open()
{
    Load();
    Initialize();
}

// The controls live as long as the window, so each is searched for once: the clock's tick looks up
// its boxes and labels every second.
QObject* FormWindow::named(std::string_view name) const
{
    const QString key = toQt(name);
    // A name not yet looked up gives null here and falls through to the search.
    if (QObject* known = found_.value(key))
        return known;
    QObject* found = findChild<QObject*>(key);
    if (!found)
        qFatal(
            "%s has no control named \"%.*s\"", qPrintable(objectName()), static_cast<int>(name.size()), name.data());
    found_.insert(key, found);
    return found;
}

void FormWindow::wrongKind(std::string_view name, const char* kind) const
{
    qFatal("%s: \"%.*s\" is not a %s", qPrintable(objectName()), static_cast<int>(name.size()), name.data(), kind);
}

// A person's input reaches a handler only while no box of the program is open.
std::function<void()> FormWindow::unlessABoxIsOpen(std::function<void()> handler) const
{
    // The test is made when the input arrives, not when the handler is connected. Input under an
    // open box is dropped, not kept for later.
    return [this, handler = std::move(handler)] {
        if (!aBoxIsOpenOver(*this))
            handler();
    };
}

QAction* FormWindow::menuItem(std::string_view name) const { return control<QAction>(name); }

bool FormWindow::isMarked(std::string_view item) const { return menuItem(item)->isChecked(); }
void FormWindow::setMark(std::string_view item, bool checked) { menuItem(item)->setChecked(checked); }

// The order matters: `other` must take the mark before it is inverted. If `item` is checked,
// `other` ends checked and `item` unchecked; if it is unchecked, the reverse.
void FormWindow::handOverMark(std::string_view item, std::string_view other)
{
    setMark(other, isMarked(item));
    setMark(item, !isMarked(item));
}

void FormWindow::onClick(std::string_view name, std::function<void()> handler)
{
    QObject* source = named(name);
    if (auto* list = qobject_cast<DropDownList*>(source)) {
        // Also when the program sets the position itself, inside a handler and with no box open.
        connect(list, &DropDownList::Click, this, unlessABoxIsOpen(std::move(handler)));
    } else if (auto* button = qobject_cast<QAbstractButton*>(source)) {
        connect(button, &QAbstractButton::clicked, this, unlessABoxIsOpen(std::move(handler)));
    } else {
        // Whatever is neither a list nor a button must be a menu item; menuItem stops the program
        // otherwise.
        QAction* item = menuItem(name);
        connect(item, &QAction::triggered, this, [this, item, handler = std::move(handler)](bool checked) {
            // Qt has already flipped a checkable item when triggered arrives. An item that was
            // checked comes with `checked` false and is set to true again, quietly, so the handler
            // sees the mark from before the click. This is done even when an open box keeps the
            // handler from running.
            if (item->isCheckable()) {
                const QSignalBlocker quiet(item);
                item->setChecked(!checked);
            }
            if (!aBoxIsOpenOver(*this))
                handler();
        });
    }
}

void FormWindow::onChange(std::string_view name, std::function<void()> handler)
{
    connect(control<DropDownList>(name), &DropDownList::Change, this, unlessABoxIsOpen(std::move(handler)));
}

void FormWindow::onCellClick(std::function<void(CellIndex)> handler)
{
    auto* group = new QButtonGroup(this);
    // Each button's group id is its cell index, so a single connection serves the whole board.
    for (int index = 0; index < kCellCount; ++index)
        group->addButton(cells_[static_cast<std::size_t>(index)], index);
    connect(group, &QButtonGroup::idClicked, this, [this, handler = std::move(handler)](int index) {
        if (!aBoxIsOpenOver(*this))
            handler(static_cast<CellIndex>(index));
    });
}

void FormWindow::onTimer(std::function<void()> handler) { connect(timer_, &QTimer::timeout, this, std::move(handler)); }

// Needs a form with a cell grid, as the cell pointers are null without one. Until this is called
// boardKeys_ is empty.
void FormWindow::listenOnTheBoard(MoveRule rule, std::function<std::string()> score)
{
    moveRule_ = std::move(rule);
    // The cells get the address of the member, since the parameter ends with this call; the rule
    // must be stored before they do.
    for (QPushButton* cell : cells_)
        static_cast<CellButton*>(cell)->setMoveRule(&moveRule_);
    questions_.emplace(BoardQuestions {*board_, moveRule_, std::move(score), services_,
        [this](CellIndex cell) { cells_[static_cast<std::size_t>(cell)]->setFocus(Qt::OtherFocusReason); }});
    // The keys are made from the stored questions, which must therefore be in place first.
    boardKeys_ = listeningKeys(*questions_);
}

void FormWindow::setCaption(std::string_view name, const QString& caption)
{
    // QLabel and QAbstractButton skip an unchanged text themselves.
    if (auto* label = qobject_cast<QLabel*>(named(name)))
        label->setText(caption);
    else
        control<QAbstractButton>(name)->setText(caption);
}

void FormWindow::setAnnouncedCaption(
    std::string_view button, const QString& shown, const std::string& spoken, Announce when)
{
    auto* control = this->control<QAbstractButton>(button);
    // Compared in its converted form, which is what the button holds. An unchanged caption is
    // neither set nor announced again, while the spoken fallback uses the text before conversion.
    const QString caption = literalCaption(shown);
    if (control->text() == caption)
        return;
    control->setText(caption);
    const std::string phrase = spoken.empty() ? toUtf8(shown) : spoken;
    if (when == Announce::Now)
        services_.announce(phrase);
    else
        services_.announceOnceTheBoardSettles(phrase);
}

void FormWindow::setBoxTextIfChanged(std::string_view name, const QString& text)
{
    if (auto* multiLine = qobject_cast<QPlainTextEdit*>(named(name))) {
        // Setting the text resets the cursor and the undo history even when nothing differs, so an
        // equal text is left alone.
        if (multiLine->toPlainText() != text)
            multiLine->setPlainText(text);
    } else {
        control<OneLineBox>(name)->showText(text);
    }
}

// Any reply other than yes leaves the window open.
void FormWindow::exitAfterConfirmation()
{
    if (services_.messageBox("Are you sure ?", "Really Exit ?", MessageIcon::Warning, MessageButtons::YesNo)
        == kReplyYes)
        close();
}

// Relies on the mark being as it was before the click, as onClick leaves it. The box and the mark
// then change together: a checked item hides the box and loses its mark.
void FormWindow::toggleTimeAndDate()
{
    const bool show = !isMarked("mnuTimeAndDate");
    control<QGroupBox>("fraTimeAndDate")->setVisible(show);
    setMark("mnuTimeAndDate", show);
}

void FormWindow::showAbout(std::string_view separator)
{
    services_.messageBox(aboutText(separator), "About ...", MessageIcon::Information, MessageButtons::Ok);
}

// Enter presses the default button while it is enabled, unless the focus is on another push
// button. On the board, a listener's keys answer (listenOnTheBoard); none changes anything. Key
// events reach the focus widget first, so that is where the keys are looked at, once.
bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (auto* cell = qobject_cast<CellButton*>(watched); cell && cell->window() == this) {
            // A key with no entry falls through, so Enter on a cell still gets the default
            // button's test below.
            if (const BoardKey* entry = boardKeyFor(boardKeys_, *key)) {
                entry->answer(cell->index());
                return true;
            }
        }
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const auto* focus = static_cast<QWidget*>(watched);
        const auto* focusButton = qobject_cast<const QPushButton*>(focus);
        // An open popup, such as a menu, keeps Enter for itself. A focused text box does not: the
        // default button is pressed before the box sees the key.
        if (enter && defaultButton_ && focus->window() == this && !QApplication::activePopupWidget()
            && (!focusButton || focusButton == defaultButton_) && defaultButton_->isEnabled()
            && defaultButton_->isVisible()) {
            // click() takes the same path as a mouse click, including the test for an open box.
            // Returning true stops the focus widget from handling the key as well.
            defaultButton_->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zarvo

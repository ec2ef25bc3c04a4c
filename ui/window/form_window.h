#pragma once

#include <QHash>
#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "move_rule.h"
#include "speech/board_keys.h"
#include "ui_services.h"
#include "window/button_board.h"
#include "window/control_table.h"

class QAction;
class QAbstractButton;
class QPushButton;
class QTimer;

namespace zarvo {

class Announcer;

// The skeleton of every edition's main window: built from its description, with the board over
// its cell buttons, the clock timer running from creation, the default button, and the Exit,
// Time and Date and About commands that every edition shares.
//
// A window's life before it is first shown is open(): the load step, which holds the name prompt,
// then the initialise step. An edition fills in the two steps; the order is fixed here.
class FormWindow : public QMainWindow {
public:
    FormWindow(const FormDescription& form, UiServices& services);

    // The creation handling, run once before the window is first shown.
    void open();

    // The named control, menu item or timer. A name the window does not have, or a control of
    // another kind, is a programming error: the program stops at once, naming it.
    template <class Control>
    Control* control(std::string_view name) const
    {
        auto* found = qobject_cast<Control*>(named(name));
        if (!found)
            wrongKind(name, Control::staticMetaObject.className());
        return found;
    }
    QAction* menuItem(std::string_view name) const;
    QPushButton* cell(CellIndex index) const { return cells_[static_cast<std::size_t>(index)]; }

protected:
    // Load: the window loading, with the name prompt; runs to its end before Initialize.
    virtual void Load() = 0;
    // Initialize: what creation does once the window is loaded; nothing unless an edition says.
    virtual void Initialize() { }

    CellBoard& board() { return *board_; }
    UiServices& services() { return services_; }
    QTimer& timer() { return *timer_; }

    // Connects a handler to the Click of the named push button, option button, drop-down list or
    // menu item. Checkable menu items keep their marks: handlers set them.
    void onClick(std::string_view name, std::function<void()> handler);
    // Connects a handler to the Change of the named drop-down list: the user edited its field.
    void onChange(std::string_view name, std::function<void()> handler);
    void onCellClick(std::function<void(CellIndex)> handler);
    void onTimer(std::function<void()> handler);

    // What a listener's keys on the board answer (listeningKeys): by the program's own rule for a
    // move, which each cell's spoken name follows too, with the counts and whose turn as `score`
    // words them.
    void listenOnTheBoard(MoveRule rule, std::function<std::string()> score);

    // The check mark of a menu item.
    bool isMarked(std::string_view item) const;
    void setMark(std::string_view item, bool checked);
    // Gives `other` the mark that `item` has now, then inverts `item`'s.
    void handOverMark(std::string_view item, std::string_view other);

    void setCaption(std::string_view control, const QString& caption);
    // When a phrase is told: now, or once the board, just enabled or disabled, has settled
    // (Announcer::announceOnceTheBoardSettles).
    enum class Announce { Now, OnceTheBoardSettles };
    // Sets a push button's caption, shown exactly as given, and when it changed tells a screen
    // reader `spoken`, or the caption itself where that is empty: a caption with a name in it is
    // spoken with the name as spokenName says it.
    void setAnnouncedCaption(
        std::string_view button, const QString& shown, const std::string& spoken = {}, Announce when = Announce::Now);
    void setBoxTextIfChanged(std::string_view control, const QString& text);

    // Shared commands.
    void exitAfterConfirmation();
    void toggleTimeAndDate();
    void showAbout(std::string_view separator);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* named(std::string_view name) const;
    std::function<void()> unlessABoxIsOpen(std::function<void()> handler) const;
    [[noreturn]] void wrongKind(std::string_view name, const char* kind) const;

    UiServices& services_;
    std::array<QPushButton*, kCellCount> cells_ {};
    std::optional<ButtonBoard> board_;
    MoveRule moveRule_;
    std::optional<BoardQuestions> questions_;
    std::vector<BoardKey> boardKeys_;
    QTimer* timer_ = nullptr;
    Announcer* announcer_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    mutable QHash<QString, QObject*> found_;
};

}  // namespace zarvo

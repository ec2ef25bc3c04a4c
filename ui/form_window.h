#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "button_board.h"
#include "control_table.h"
#include "ui_services.h"

class QAction;
class QPushButton;
class QTimer;

namespace zarvo {

// A main window built from its description, with what every edition's window shares: the board
// over its cell buttons, the clock timer running from creation, the default button, and the
// Exit, Time and Date and About commands.
class FormWindow : public QMainWindow {
public:
    FormWindow(const FormDescription& form, UiServices& services);

    // The creation handling that runs before the window is first shown.
    virtual void open() = 0;

    template <class Widget>
    Widget* control(std::string_view name) const
    {
        return findChild<Widget*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    QAction* menuItem(std::string_view name) const;
    bool hasControl(std::string_view name) const;
    QPushButton* cell(CellIndex index) const { return cells_[static_cast<std::size_t>(index)]; }

protected:
    CellBoard& board() { return *board_; }
    UiServices& services() { return services_; }
    QTimer& timer() { return *timer_; }

    // Connects a handler to the Click of the named push button, option button, drop-down list or
    // menu item. Checkable menu items keep their marks: handlers set them.
    void onClick(std::string_view name, std::function<void()> handler);
    void onCellClick(std::function<void(CellIndex)> handler);
    void onTimer(std::function<void()> handler);

    // The check mark of a menu item.
    bool isMarked(std::string_view item) const;
    void setMark(std::string_view item, bool checked);

    void setCaption(std::string_view control, const QString& caption);
    void setBoxTextIfChanged(std::string_view control, const QString& text);

    // Shared commands.
    void exitAfterConfirmation();
    void toggleTimeAndDate();
    void showAbout(std::string_view separator);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UiServices& services_;
    std::array<QPushButton*, kCellCount> cells_ {};
    std::optional<ButtonBoard> board_;
    QTimer* timer_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
};

}  // namespace zarvo

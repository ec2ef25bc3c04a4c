/*
 * Turns a form's tables into Qt widgets on a fixed-size client area, then sets the focus order,
 * the screen reader texts and the menus. Object names tie the steps together: each widget is named
 * as it is made, and later rows and steps find it by that name. A container must therefore stand
 * earlier in its table than what it holds, and a menu earlier than its items. The widgets belong
 * to their Qt parents, so the returned cell pointers own nothing.
 */
#include "window/form_builder.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <vector>

#include "cell_board.h"
#include "controls/cell_button.h"
#include "controls/drop_down_list.h"
#include "controls/frame.h"
#include "controls/multi_line_box.h"
#include "controls/one_line_box.h"
#include "controls/wrapping_button.h"
#include "string_conversion.h"

namespace zarvo {
namespace {

// Returns null for a cell grid, which buildForm expands itself before it would get here.
QWidget* makeControl(const ControlSpec& spec, QWidget* container)
{
    const QString text = QString::fromUtf8(spec.text);
    switch (spec.kind) {
    case ControlKind::Frame: return new Frame(text, container);
    case ControlKind::PushButton: return new WrappingButton(text, container);
    case ControlKind::OptionButton: return new WrappingOptionButton(text, container);
    case ControlKind::DropDownList: return new DropDownList(text, container);
    case ControlKind::Label: {
        auto* label = new QLabel(text, container);
        // QLabel otherwise detects rich text by itself and would interpret tags in a caption
        // instead of showing them.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::TextBox:
        if (spec.options & MultiLine)
            return new MultiLineBox(text, spec.options, spec.font, container);
        return new OneLineBox(text, spec.options, spec.font, container);
    case ControlKind::CellGrid: break;
    }
    return nullptr;
}

// Each value is converted on its own and the remainder dropped: a left of 610 twips becomes pixel
// 40.
QRect pixelRect(int left, int top, int width, int height)
{
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

// Collected while the controls are built, because table order sets the stacking and not the focus
// order.
struct TabStop {
    int tabIndex;
    QWidget* widget;
};

void buildMenus(QMainWindow& window, std::span<const MenuSpec> menus)
{
    QMenuBar* bar = window.menuBar();
    for (const MenuSpec& spec : menus) {
        const QString caption = QString::fromUtf8(spec.caption);
        if (!spec.parent) {
            QMenu* menu = bar->addMenu(caption);
            menu->setObjectName(QString::fromUtf8(spec.name));
            continue;
        }
        auto* menu = window.findChild<QMenu*>(QString::fromUtf8(spec.parent));
        QAction* item = menu->addAction(caption);
        item->setObjectName(QString::fromUtf8(spec.name));
        // None gives an item that cannot carry a mark; Unchecked and Checked both give one that
        // can.
        item->setCheckable(spec.check != MenuCheck::None);
        item->setChecked(spec.check == MenuCheck::Checked);
    }
}

}  // namespace

// A grid named cmdChess gives cmdChess(5) for index 5.
QString cellName(const char* grid, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(grid)).arg(index);
}

std::array<QPushButton*, kCellCount> buildForm(QMainWindow& window, const FormDescription& form)
{
    window.setObjectName(QString::fromUtf8(form.name));
    auto* client = new QWidget(&window);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(pixels(form.clientWidth), pixels(form.clientHeight));
    window.setCentralWidget(client);

    std::array<QPushButton*, kCellCount> cells {};
    std::vector<TabStop> tabStops;
    for (const ControlSpec& spec : form.controls) {
        // Finds only containers already built by an earlier row.
        QWidget* container = spec.container ? client->findChild<QWidget*>(QString::fromUtf8(spec.container)) : client;
        if (spec.kind == ControlKind::CellGrid) {
            for (int index = 0; index < kCellCount; ++index) {
                const auto cellIndex = static_cast<CellIndex>(index);
                auto* cell = new CellButton(cellIndex, toQt(startingText(cellIndex)), spec.font, container);
                cell->setObjectName(cellName(spec.name, index));
                // Twips are added up before the conversion, so a cell's offset is rounded once:
                // column 2 of a grid at left 120 stands at 120 + 600 * 2 = 1320 twips, pixel 88.
                cell->setGeometry(pixelRect(spec.left + kCellPitchTwips * columnOf(index),
                    spec.top + kCellPitchTwips * rowOf(index), spec.width, spec.height));
                cells[static_cast<std::size_t>(index)] = cell;
                if (auto* frame = dynamic_cast<Frame*>(container))
                    frame->groundUnder(*cell);
                // Tab positions fall as the index rises: with a tabIndex of 63, cell 0 gets 63 and
                // cell 5 gets 58, so Tab walks from the last cell to the first.
                tabStops.push_back({spec.tabIndex - index, cell});
            }
            continue;
        }
        QWidget* control = makeControl(spec, container);
        control->setObjectName(QString::fromUtf8(spec.name));
        control->setGeometry(pixelRect(spec.left, spec.top, spec.width, spec.height));
        control->setEnabled(!(spec.options & Disabled));
        // A label changes at every tick of the clock, its text alone painted.
        if (auto* frame = dynamic_cast<Frame*>(container); frame && spec.kind == ControlKind::Label)
            frame->groundUnder(*control);
        tabStops.push_back({spec.tabIndex, control});
    }

    // The focus order follows the tab positions; controls that take no focus drop out.
    std::erase_if(tabStops, [](const TabStop& stop) { return !(stop.widget->focusPolicy() & Qt::TabFocus); });
    // Gaps between positions do no harm, but the sort is not stable, so controls that share a
    // position come in no guaranteed order.
    std::ranges::sort(tabStops, {}, &TabStop::tabIndex);
    // Links neighbours pair by pair from the front, each call building on the one before. With
    // fewer than two stops there is nothing to link.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].widget, tabStops[i].widget);

    for (const SpokenText& spoken : form.spoken) {
        auto* control = client->findChild<QWidget*>(QString::fromUtf8(spoken.name));
        if (spoken.accessibleName)
            control->setAccessibleName(QString::fromUtf8(spoken.accessibleName));
        if (spoken.description)
            control->setAccessibleDescription(QString::fromUtf8(spoken.description));
    }

    buildMenus(window, form.menus);
    // The window follows its layout's size hint, which rests on the fixed client area, and the
    // user cannot resize it.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    return cells;
}

}  // namespace zarvo

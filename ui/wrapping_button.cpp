#include "wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zarvo {
namespace {

// Draws the control without its caption, then the caption wrapped into the contents area.
void paintWrapped(QAbstractButton& button, const QStyleOptionButton& styled, QStyle::ControlElement control,
    QStyle::SubElement contents, Qt::Alignment alignment, QPalette::ColorRole role)
{
    QStylePainter painter(&button);
    QStyleOptionButton option = styled;
    option.text.clear();
    painter.drawControl(control, option);
    const QRect area = button.style()->subElementRect(contents, &option, &button);
    painter.drawItemText(area, alignment | Qt::TextWordWrap | Qt::TextShowMnemonic, button.palette(),
        button.isEnabled(), styled.text, role);
}

}  // namespace

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintWrapped(
        *this, option, QStyle::CE_PushButton, QStyle::SE_PushButtonContents, Qt::AlignCenter, QPalette::ButtonText);
}

void WrappingOptionButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintWrapped(*this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents,
        Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
}

}  // namespace zarvo

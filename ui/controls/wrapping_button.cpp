#include "controls/wrapping_button.h"

#include <QHelpEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>

#include "string_conversion.h"

namespace zarvo {
namespace {

constexpr int kWrapped = Qt::TextWordWrap | Qt::TextShowMnemonic;

QRect contentsArea(const QAbstractButton& button, const QStyleOptionButton& option, QStyle::SubElement contents)
{
    return button.style()->subElementRect(contents, &option, &button);
}

// Draws the control without its caption, then the caption as drawnCaption() fits it.
void paintFitted(QAbstractButton& button, QStyleOptionButton option, QStyle::ControlElement control,
    QStyle::SubElement contents, const DrawnCaption& caption, Qt::Alignment alignment, QPalette::ColorRole role)
{
    QStylePainter painter(&button);
    const QRect area = contentsArea(button, option, contents);
    option.text.clear();
    painter.drawControl(control, option);
    if (caption.smallerPoints > 0) {
        QFont smaller = button.font();
        smaller.setPointSizeF(caption.smallerPoints);
        painter.setFont(smaller);
    }
    painter.drawItemText(area, alignment | (caption.wrapped ? kWrapped : Qt::TextShowMnemonic), button.palette(),
        button.isEnabled(), caption.text, role);
}

// The whole caption as the tooltip where it is drawn cut short, unless the button has one of its
// own; a caption drawn whole needs none.
bool showCaptionTip(QAbstractButton& button, QEvent* event, const DrawnCaption& drawn)
{
    if (event->type() != QEvent::ToolTip || !button.toolTip().isEmpty())
        return false;
    if (drawn.elided)
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), readCaption(button.text()), &button);
    else
        QToolTip::hideText();
    return true;
}

}  // namespace

// Half a point at a time: the largest size that fits wastes the least of the room. A caption can
// wrap, so it needs fewer steps than a clock's single line (one_line_box.cpp), and below 7 points
// no caption is readable: there it is elided, and its tip says it whole.
DrawnCaption fitCaption(const QFont& font, const QRect& area, const QString& caption)
{
    const qreal ownPoints = QFontInfo(font).pointSizeF();
    QFont sized = font;
    for (qreal points = ownPoints; points >= kSmallestCaptionPoints; points -= 0.5) {
        sized.setPointSizeF(points);
        const QRect needed = QFontMetrics(sized).boundingRect(area, kWrapped, caption);
        if (needed.height() <= area.height() && needed.width() <= area.width())
            return {caption, true, points == ownPoints ? 0 : points};
    }
    sized.setPointSizeF(kSmallestCaptionPoints);
    const QString elided = QFontMetrics(sized).elidedText(caption, Qt::ElideRight, area.width(), Qt::TextShowMnemonic);
    return {elided, false, kSmallestCaptionPoints, elided != caption};
}

DrawnCaption WrappingButton::drawnCaption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return fitCaption(font(), contentsArea(*this, option, QStyle::SE_PushButtonContents), option.text);
}

bool WrappingButton::event(QEvent* event)
{
    return (event->type() == QEvent::ToolTip && showCaptionTip(*this, event, drawnCaption()))
        || QPushButton::event(event);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintFitted(*this, option, QStyle::CE_PushButton, QStyle::SE_PushButtonContents, drawnCaption(), Qt::AlignCenter,
        QPalette::ButtonText);
}

DrawnCaption WrappingOptionButton::drawnCaption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return fitCaption(font(), contentsArea(*this, option, QStyle::SE_RadioButtonContents), option.text);
}

bool WrappingOptionButton::event(QEvent* event)
{
    return (event->type() == QEvent::ToolTip && showCaptionTip(*this, event, drawnCaption()))
        || QRadioButton::event(event);
}

void WrappingOptionButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintFitted(*this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents, drawnCaption(),
        Qt::AlignLeft | Qt::AlignVCenter, QPalette::WindowText);
}

// Taking the focus, an exclusive option button takes the tab stop from its siblings; give it back.
void WrappingOptionButton::focusInEvent(QFocusEvent* event)
{
    QRadioButton::focusInEvent(event);
    for (auto* sibling : parentWidget()->findChildren<WrappingOptionButton*>(Qt::FindDirectChildrenOnly))
        sibling->setFocusPolicy(static_cast<Qt::FocusPolicy>(sibling->focusPolicy() | Qt::TabFocus));
}

}  // namespace zarvo

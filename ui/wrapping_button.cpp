/*
 * Paints push and option buttons in two steps: the style draws the control with an empty caption,
 * then the caption goes on top, wrapped or on one line. Both paintEvent() functions take the
 * caption from drawnCaption(), so what that tells a caller is what gets painted. The fit is worked
 * out afresh at each call from the current font, style and size, and nothing is stored.
 */
#include "wrapping_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zarvo {
namespace {

// Measuring and wrapped drawing share these flags, so the lines counted are the lines drawn.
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
    // With its text left in, the style would draw the caption too, under the fitted one; the
    // option is a copy, so the caller's keeps its text.
    option.text.clear();
    painter.drawControl(control, option);
    painter.drawItemText(area, alignment | (caption.wrapped ? kWrapped : Qt::TextShowMnemonic), button.palette(),
        button.isEnabled(), caption.text, role);
}

}  // namespace

// Rather than every line cut at the top and bottom, one whole line.
DrawnCaption fitCaption(const QFontMetrics& metrics, const QRect& area, const QString& caption)
{
    if (metrics.boundingRect(area, kWrapped, caption).height() <= area.height())
        return {caption, true};
    return {metrics.elidedText(caption, Qt::ElideRight, area.width(), Qt::TextShowMnemonic), false};
}

DrawnCaption WrappingButton::drawnCaption() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return fitCaption(fontMetrics(), contentsArea(*this, option, QStyle::SE_PushButtonContents), option.text);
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
    return fitCaption(fontMetrics(), contentsArea(*this, option, QStyle::SE_RadioButtonContents), option.text);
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
    // The base class runs first, as it is what takes the tab stops away; the loop then adds the
    // tab bit to each policy and keeps its other bits. The button must have a parent widget.
    QRadioButton::focusInEvent(event);
    for (auto* sibling : parentWidget()->findChildren<WrappingOptionButton*>(Qt::FindDirectChildrenOnly))
        sibling->setFocusPolicy(static_cast<Qt::FocusPolicy>(sibling->focusPolicy() | Qt::TabFocus));
}

}  // namespace zarvo

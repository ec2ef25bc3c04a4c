#include "multi_line_box.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace zarvo {

MultiLineBox::MultiLineBox(const QString& text, QWidget* parent)
    : QPlainTextEdit(text, parent)
{
    setFrameShape(QFrame::NoFrame);
    QStyleOptionFrame option;
    option.initFrom(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    setViewportMargins(frame, frame, frame, frame);
    // The box paints its own ground and the viewport only the text, which would otherwise paint
    // over the frame where its rounded edges meet it.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(false);
}

bool MultiLineBox::event(QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QPlainTextEdit::event(event);
    QPainter painter(this);
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    return true;
}

void MultiLineBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !isVisible()) {
        fontPending_ = true;
        QAbstractScrollArea::changeEvent(event);  // all but the text's new font
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void MultiLineBox::showEvent(QShowEvent* event)
{
    if (fontPending_) {
        fontPending_ = false;
        document()->setDefaultFont(font());
    }
    QPlainTextEdit::showEvent(event);
}

}  // namespace zarvo

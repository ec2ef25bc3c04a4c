#include "controls/multi_line_box.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextOption>

#include "controls/designed_look.h"

namespace zarvo {

MultiLineBox::MultiLineBox(const QString& text, unsigned options, const FontSpec& font, QWidget* parent)
    : QPlainTextEdit(text, parent)
{
    setReadOnly(options & ReadOnly);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDefaultTextOption(QTextOption((options & Centred) ? Qt::AlignHCenter : Qt::AlignLeft));
    if (options & ButtonFace)
        groundInButtonFace(*this);
    setFont(designedFont(this->font(), font));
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

// A new font while hidden goes to the widget alone. QPlainTextEdit's own handler would also lay
// the text out in it at once, the one thing it adds to its base's for a font change: measured with
// callgrind on the start-up to the name prompt, 4.3 million instructions more (5.6 %).
void MultiLineBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !isVisible()) {
        fontPending_ = true;
        QAbstractScrollArea::changeEvent(event);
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

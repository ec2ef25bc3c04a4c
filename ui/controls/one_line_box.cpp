#include "controls/one_line_box.h"

#include <QStyleOptionFrame>

#include "controls/designed_look.h"

namespace zarvo {

OneLineBox::OneLineBox(const QString& text, unsigned options, const FontSpec& font, QWidget* parent)
    : QLineEdit(text, parent)
{
    setReadOnly(options & ReadOnly);
    setAlignment(((options & Centred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    if (options & ButtonFace)
        groundInButtonFace(*this);
    setFont(designedFont(this->font(), font));
    // Opaque, so that the clock's every second repaints the box alone and not the frame behind its
    // rounded corners.
    setAutoFillBackground(true);
}

// The contents rectangle less the text margins and the two pixels QLineEdit keeps on either side.
int OneLineBox::roomForText() const
{
    constexpr int kLineEditMargin = 2;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * kLineEditMargin;
}

// A quarter of a point at a time, from the box's own size down, with no floor: a clock's text must
// be read whole and is one line, so it only ever shrinks, in finer steps than a button's caption
// (wrapping_button.cpp), which wraps first and is elided below 7 points. The font is set only when
// the size changes, which a clock's text seldom asks for.
void OneLineBox::showText(const QString& text)
{
    if (!ownFont_)
        ownFont_ = font();
    const int room = roomForText();
    QFont fitted = *ownFont_;
    for (qreal points = ownFont_->pointSizeF(); points > 1; points -= 0.25) {
        fitted.setPointSizeF(points);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= room)
            break;
    }
    if (fitted != font())
        setFont(fitted);
    if (this->text() != text)
        setText(text);
}

}  // namespace zarvo

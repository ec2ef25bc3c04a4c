#include "controls/frame.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace zarvo {

void Frame::groundUnder(QWidget& child)
{
    if (!groundsChildren)
        return;
    grounded_.insert(&child);
    child.installEventFilter(this);
}

// The ground is painted as the child's paint event begins, before the child paints itself. Qt
// clears a widget's opaque painting as it polishes it, on its first showing, so the child says it
// paints opaque from its first paint on, which Qt still paints the frame under.
bool Frame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && grounded_.contains(watched)) {
        auto& child = static_cast<QWidget&>(*watched);
        if (!child.testAttribute(Qt::WA_OpaquePaintEvent))
            child.setAttribute(Qt::WA_OpaquePaintEvent);
        QPainter painter(&child);
        const Ground& ground = groundOf(child, painter.device()->devicePixelRatioF());
        if (ground.part.isNull())
            painter.fillRect(child.rect(), QColor::fromRgba(ground.flat));
        else
            painter.drawImage(QPointF(0, 0), ground.part);
    }
    return QGroupBox::eventFilter(watched, event);
}

// The frame alone, rendered as the screen shows it behind its children, at the ratio the children
// paint at. The window is painted in device pixels, and at a fractional ratio the frame may stand
// between two of them: it is rendered at the same fraction, and each child's part is cut where
// the child's own painting lands, at its place in the window rounded to a device pixel.
const Frame::Ground& Frame::groundOf(const QWidget& child, qreal ratio)
{
    const QPointF at = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    if (groundsRatio_ != ratio || groundsAt_ != at) {
        grounds_.clear();
        const QPoint origin(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
        const QPointF phase = at - QPointF(origin);
        QImage frame(QSize(static_cast<int>(std::ceil(width() * ratio + phase.x())),
                         static_cast<int>(std::ceil(height() * ratio + phase.y()))),
            QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        {
            QPainter painter(&frame);
            painter.translate(phase / ratio);
            render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        }
        for (const QObject* object : grounded_) {
            const auto* grounded = static_cast<const QWidget*>(object);
            const QPointF childAt = QPointF(grounded->mapTo(window(), QPoint(0, 0))) * ratio;
            const QRect area(childAt.toPoint() - origin,
                QSize(static_cast<int>(std::ceil(grounded->width() * ratio)),
                    static_cast<int>(std::ceil(grounded->height() * ratio))));
            QImage part = frame.copy(area);
            part.setDevicePixelRatio(ratio);
            Ground ground {part.pixel(0, 0), {}};
            for (int y = 0; y < part.height() && ground.part.isNull(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    if (part.pixel(x, y) != ground.flat) {
                        ground.part = part;
                        break;
                    }
            grounds_.insert(grounded, ground);
        }
        groundsRatio_ = ratio;
        groundsAt_ = at;
    }
    return grounds_[&child];
}

void Frame::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ActivationChange: groundsRatio_ = 0; break;
    default: break;
    }
    QGroupBox::changeEvent(event);
}

void Frame::resizeEvent(QResizeEvent* event)
{
    groundsRatio_ = 0;
    QGroupBox::resizeEvent(event);
}

}  // namespace zarvo

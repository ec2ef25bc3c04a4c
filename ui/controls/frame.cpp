#include "controls/frame.h"

#include <QEvent>
#include <QPaintEvent>

#include <QPainter>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>

namespace zarvo {
namespace {

// The frame's rendering is large and lives only while the grounds are cut from it: its pixels are
// mapped for it alone and unmapped after, so that the memory goes back at once, where a block freed
// to the heap would stay with the program.
class MappedPixels {
public:
    explicit MappedPixels(QSize size)
        : bytesPerLine_(static_cast<qsizetype>(size.width()) * 4)
        , length_(static_cast<std::size_t>(bytesPerLine_) * static_cast<std::size_t>(std::max(size.height(), 1)))
    {
        void* mapped = mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        data_ = mapped == MAP_FAILED ? nullptr : static_cast<uchar*>(mapped);
    }
    ~MappedPixels()
    {
        if (data_)
            munmap(data_, length_);
    }
    MappedPixels(const MappedPixels&) = delete;
    MappedPixels& operator=(const MappedPixels&) = delete;

    uchar* data() const { return data_; }
    qsizetype bytesPerLine() const { return bytesPerLine_; }

private:
    qsizetype bytesPerLine_;
    std::size_t length_;
    uchar* data_ = nullptr;
};

}  // namespace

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
        const QSize size(static_cast<int>(std::ceil(width() * ratio + phase.x())),
            static_cast<int>(std::ceil(height() * ratio + phase.y())));
        const MappedPixels pixels(size);
        QImage frame(
            pixels.data(), size.width(), size.height(), pixels.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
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
            // Looked at in place: only a part that is no flat colour is kept, as a copy.
            const QRect inside = area & frame.rect();
            bool flat = !inside.isEmpty() && inside == area;
            Ground ground {flat ? reinterpret_cast<const QRgb*>(frame.constScanLine(area.top()))[area.left()] : 0, {}};
            for (int y = inside.top(); flat && y <= inside.bottom(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
                flat = std::all_of(line + inside.left(), line + inside.right() + 1,
                    [&ground](QRgb pixel) { return pixel == ground.flat; });
            }
            if (!flat) {
                ground.part = frame.copy(area);
                ground.part.setDevicePixelRatio(ratio);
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

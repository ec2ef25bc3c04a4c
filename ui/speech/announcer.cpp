#include "speech/announcer.h"

#include <QTimer>

#include "spoken_turn.h"
#include "string_conversion.h"

namespace zarvo {
namespace {

// Measured with Orca 43: it takes in about two hundred changes a second and then skips them at
// about four hundred a second, and drops a phrase that finds more than a hundred queued. Twice
// the time a hundred cells take.
constexpr int kBoardChangeSettleMs = 1500;

}  // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcer::announce(const QString& phrase)
{
    if (settling_)
        settling_->stop();
    last_ = phrase;
    if (listening())
        show(phrase);
}

void Announcer::show(const QString& phrase)
{
    const QList<Announcement*> earlier = findChildren<Announcement*>(Qt::FindDirectChildrenOnly);
    for (Announcement* announcement : earlier) {
        if (announcement == earlier.last())
            announcement->hide();
        else
            delete announcement;
    }
    auto* announcement = new Announcement(phrase, this);
    announcement->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcement->show();
}

void Announcer::announceOnceTheBoardSettles(const QString& phrase)
{
    if (!listening()) {
        announce(phrase);
        return;
    }
    if (!settling_) {
        settling_ = new QTimer(this);
        settling_->setSingleShot(true);
        settling_->setInterval(kBoardChangeSettleMs);
    }
    settling_->disconnect();
    connect(settling_, &QTimer::timeout, this, [this, phrase] { announce(phrase); });
    settling_->start();
}

void Announcer::answer(const QString& phrase)
{
    if (listening())
        show(phrase);
}

void Announcer::repeatLast() { answer(last_.isEmpty() ? toQt(kNothingToRepeat) : last_); }

}  // namespace zarvo

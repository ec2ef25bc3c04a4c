/*
 * Gives each phrase a child widget of its own, so the children are also the record that
 * lastPhrase() reads: the newest is last.
 */
#include "announcer.h"

namespace zarvo {

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Announcer::announce(const QString& phrase)
{
    const QList<Announcement*> earlier = findChildren<Announcement*>(Qt::FindDirectChildrenOnly);
    // With "One." and "Two." present, a third phrase deletes the first and hides the second. The
    // list is a copy, so deleting children does not disturb the loop.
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

QString Announcer::lastPhrase() const
{
    const QList<Announcement*> all = findChildren<Announcement*>(Qt::FindDirectChildrenOnly);
    return all.isEmpty() ? QString() : all.last()->phrase();
}

}  // namespace zarvo

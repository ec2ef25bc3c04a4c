#include "start/qt_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

#include "start/locale_clock.h"
#include "string_conversion.h"
#include "window/shown_text.h"

namespace zarvo {
namespace {

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// A box that asks Yes or No closes on one of them only: Escape and the close button are neither,
// so in such a box they answer nothing, and the window system is asked for no close button. A box
// with OK alone closes on them as on OK.
class AnsweredBox final : public QMessageBox {
public:
    AnsweredBox(Icon icon, const QString& title, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, QString(), buttons, parent)
        , onlyByButtons_(buttons.testFlag(No))
    {
        if (onlyByButtons_)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (onlyByButtons_ && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (onlyByButtons_)
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    bool onlyByButtons_;
};

}  // namespace

QtServices::QtServices(QString programTitle)
    : programTitle_(std::move(programTitle))
{ }

std::int16_t QtServices::messageBox(
    std::string_view text, std::string_view title, MessageIcon icon, MessageButtons buttons)
{
    const auto standardButtons = buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                  : QMessageBox::StandardButtons(QMessageBox::Ok);
    AnsweredBox box(
        iconOf(icon), title.empty() ? programTitle_ : toQt(title), standardButtons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(text));
    switch (box.exec()) {
    case QMessageBox::Yes: return kReplyYes;
    case QMessageBox::No: return kReplyNo;
    default: return kReplyOk;
    }
}

void QtServices::endProgram()
{
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void QtServices::announce(std::string_view phrase)
{
    if (announcer_)
        announcer_->announce(toQt(phrase));
}

void QtServices::announceOnceTheBoardSettles(std::string_view phrase)
{
    if (announcer_)
        announcer_->announceOnceTheBoardSettles(toQt(phrase));
}

void QtServices::answer(std::string_view phrase)
{
    if (announcer_)
        announcer_->answer(toQt(phrase));
}

void QtServices::repeatLastPhrase()
{
    if (announcer_)
        announcer_->repeatLast();
}

std::string QtServices::inputBox(std::string_view prompt, std::string_view title)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(toQt(title));
    dialog.setLabelText(toQt(prompt));
    dialog.setTextValue(QString());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return toUtf8(dialog.textValue());
}

QString QtServices::shortDate() { return shortDateText(QLocale::system(), QDate::currentDate()); }
QString QtServices::timeWithSeconds() { return timeWithSecondsText(QLocale::system(), QTime::currentTime()); }
QString QtServices::generalDateTime() { return generalDateTimeText(QLocale::system(), QDateTime::currentDateTime()); }

}  // namespace zarvo
